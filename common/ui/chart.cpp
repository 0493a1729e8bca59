// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart.h"

#include "common/ui/chart_accessible.h"
#include "common/ui/chart_plot.h"
#include "common/ui/plot_library.h"
#include "common/ui/readable_ticker.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace trelvane {

namespace {

QCPRange ToPlotRange(ValueRange range) { return QCPRange(range.Lowest, range.Highest); }

// A title in the widget's own font, bold.
QFont TitleFontOf(const QWidget& widget) {
  QFont bold = widget.font();
  bold.setBold(true);
  return bold;
}

// A frame around the chart's edge while the chart has the focus, drawn over the plot and
// transparent to the mouse.
class FocusFrame final : public QWidget {
 public:
  explicit FocusFrame(QWidget* chart) : QWidget(chart) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (!parentWidget()->hasFocus()) return;
    constexpr int kWidth = 2;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    const QRect whole = rect();
    painter.drawRect(whole.x(), whole.y(), whole.width(), kWidth);
    painter.drawRect(whole.x(), whole.bottom() - kWidth + 1, whole.width(), kWidth);
    painter.drawRect(whole.x(), whole.y(), kWidth, whole.height());
    painter.drawRect(whole.right() - kWidth + 1, whole.y(), kWidth, whole.height());
  }
};

}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), plot_(std::make_unique<ChartPlot>()) {
  InstallAccessibleCharts();
  plot_->Widget = new QCustomPlot(this);
  QCustomPlot& plot = *plot_->Widget;
  QLocale locale;
  // Giving the plot a locale drops the option that hides thousands separators: set it again.
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  plot.setLocale(locale);
  plot.setNoAntialiasingOnDrag(true);
  // The legend names each series once, however many colours its points take.
  plot.setAutoAddPlottableToLegend(false);
  plot.yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new ReadableTicker(plot.yAxis)));
  plot.xAxis->setRange(0, 1);
  plot.yAxis->setRange(0, 1);
  connect(&plot, &QCustomPlot::beforeReplot, this, [this] {
    SyncToPlot(plot_->Widget->viewport().size());
    // Once per drawing, not per point: the description is worded only when a reader asks.
    if (QAccessible::isActive()) {
      QAccessibleEvent event(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  });
  // Solid bars are sized from the plot area just laid out for the drawing that follows.
  connect(&plot, &QCustomPlot::afterLayout, this, [this] {
    plot_->LaidOutSize = plot_->Widget->viewport().size();
    plot_->SizeSolidBars();
  });
  // The plot keeps mouse events from its parent, a right click included: it shows the chart's
  // own context menu itself.
  plot.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    QMenu::exec(actions(), plot_->Widget->mapToGlobal(position), nullptr, this);
  });
  // The chart, not the plot inside it, holds the focus: a click on the plot gives it the chart.
  setFocusPolicy(Qt::StrongFocus);
  plot.setFocusPolicy(Qt::NoFocus);
  focusFrame_ = new FocusFrame(this);
}

Chart::~Chart() {
  if (group_) group_->Leave(this);
}

void Chart::SetTitle(const QString& title) {
  QCustomPlot& plot = *plot_->Widget;
  if (plot_->Title == nullptr) {
    plot.plotLayout()->insertRow(0);
    plot_->Title = new QCPTextElement(&plot, title);
    plot_->Title->setFont(TitleFontOf(*this));
    plot.plotLayout()->addElement(0, 0, plot_->Title);
  } else {
    plot_->Title->setText(title);
  }
  plot.replot(QCustomPlot::rpQueuedReplot);
}

QFont Chart::TitleFont() const { return plot_->Title != nullptr ? plot_->Title->font() : QFont(); }

QString Chart::Title() const { return plot_->Title != nullptr ? plot_->Title->text() : QString(); }

QString Chart::AxisTitle(AxisDirection direction) const {
  const QCPAxis& axis =
      direction == AxisDirection::Vertical ? *plot_->Widget->yAxis : *plot_->Widget->xAxis;
  return axis.label();
}

QString Chart::AccessibleTitle() const {
  if (!accessibleName().isEmpty()) return accessibleName();
  if (!Title().isEmpty()) return Title();
  const QString left = AxisTitle(AxisDirection::Vertical);
  const QString bottom = AxisTitle(AxisDirection::Horizontal);
  if (left.isEmpty() || bottom.isEmpty()) return left + bottom;
  return QStringLiteral("%1 against %2").arg(left, bottom);
}

QString Chart::Description() const { return describe_ ? describe_() : DescribeChartData(*this); }

void Chart::SetAxisTitles(const QString& left, const QString& bottom) {
  plot_->Widget->yAxis->setLabel(left);
  plot_->Widget->xAxis->setLabel(bottom);
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::SetBackground(QColor chartColour, QColor wallColour) {
  plot_->ChartColour = chartColour;
  plot_->WallColour = wallColour;
  plot_->Widget->setBackground(chartColour);
  plot_->Widget->axisRect()->setBackground(wallColour);
  QueueReplot();
}

void Chart::SetGridVisible(bool visible) {
  plot_->Widget->xAxis->grid()->setVisible(visible);
  plot_->Widget->yAxis->grid()->setVisible(visible);
}

void Chart::SetLegendVisible(bool visible, Qt::Alignment corner) {
  plot_->LegendVisible = visible;
  plot_->LegendCorner = corner;
  QCPLegend& legend = *plot_->Widget->legend;
  legend.setVisible(visible);
  // Inside the plot the legend is the first (and only) element of the axis rectangle's inset
  // layout.
  if (!plot_->LegendAbove) plot_->Widget->axisRect()->insetLayout()->setInsetAlignment(0, corner);
  // Small and see-through, so that it hides little of the curves it stands on.
  QFont font = legend.font();
  font.setPixelSize(10);
  legend.setFont(font);
  legend.setBrush(QColor(255, 255, 255, 200));
  legend.setRowSpacing(-3);
  QueueReplot();
}

void Chart::SetLegendAbovePlot() {
  if (plot_->LegendAbove) return;
  plot_->LegendAbove = true;
  QCustomPlot& plot = *plot_->Widget;
  QCPLegend* legend = plot.legend;
  plot.axisRect()->insetLayout()->take(legend);
  QCPLayoutGrid& layout = *plot.plotLayout();
  int row = 0;
  while (row < layout.rowCount() && layout.element(row, 0) != plot.axisRect()) ++row;
  layout.insertRow(row);
  layout.addElement(row, 0, legend);
  // The band is as high as the names need; the plot area takes the rest.
  layout.setRowStretchFactor(row, 0.001);
  legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  legend->setBorderPen(Qt::NoPen);
  // Short line samples and little padding keep the band to a row or two.
  legend->setIconSize(16, 8);
  legend->setMargins(QMargins(4, 0, 4, 0));
  legend->setColumnSpacing(10);
  legend->setRowSpacing(0);
  QueueReplot();
}

QRect Chart::LegendArea() const { return plot_->Widget->legend->outerRect(); }

QStringList Chart::EdgeNotes() const {
  QStringList notes;
  for (const QCPItemText* note : plot_->EdgeNotes) notes.append(note->text());
  return notes;
}

QStringList Chart::LegendNames() const {
  QStringList names;
  const QCPLegend& legend = *plot_->Widget->legend;
  if (!legend.visible()) return names;
  for (int i = 0; i < legend.itemCount(); ++i) {
    if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend.item(i))) {
      names.append(item->plottable()->name());
    }
  }
  return names;
}

void Chart::ApplyScale(const ChartAxis& axis, AxisDirection direction) {
  const bool vertical = direction == AxisDirection::Vertical;
  QCPAxis& scale = vertical ? *plot_->Widget->yAxis : *plot_->Widget->xAxis;
  const bool logarithmic = axis.Logarithmic();
  if ((scale.scaleType() == QCPAxis::stLogarithmic) == logarithmic) return;
  if (logarithmic) {
    scale.setScaleType(QCPAxis::stLogarithmic);
    scale.setTicker(QSharedPointer<QCPAxisTicker>(new PowerOfTenTicker));
    scale.setNumberFormat(QStringLiteral("g"));  // the ticker writes the powers itself
  } else {
    scale.setScaleType(QCPAxis::stLinear);
    scale.setTicker(vertical ? QSharedPointer<QCPAxisTicker>(new ReadableTicker(&scale))
                             : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    scale.setNumberFormat(QStringLiteral("gbd"));
    scale.setNumberPrecision(6);
  }
}

ChartSeries* Chart::AddSeries(SeriesKind kind, QColor colour, int penWidth, QString name) {
  SeriesPlace place{.DrawingOrder = static_cast<int>(series_.size()),
                    .Number = static_cast<int>(series_.size() + sampleSeries_.size()) + 1,
                    .Name = std::move(name)};
  SeriesOwner& owner = *this;
  series_.push_back(std::make_unique<ChartSeries>(owner, kind, colour, std::move(place)));
  plot_->PointSeries.push_back({kind, penWidth, plot_->NewSeriesLayer(), {}, {}, {}, true});
  plot_->GraphFor(plot_->PointSeries.back(), colour.rgb());
  return series_.back().get();
}

SampleSeries* Chart::AddSampleSeries(QColor colour, QString name) {
  const int number = static_cast<int>(series_.size() + sampleSeries_.size()) + 1;
  SeriesOwner& owner = *this;
  sampleSeries_.push_back(std::make_unique<SampleSeries>(owner, colour, number, std::move(name)));
  QCustomPlot& plot = *plot_->Widget;
  auto* bars = new SampleBarsPlottable(plot.xAxis, plot.yAxis);
  bars->setLayer(plot_->NewSeriesLayer());
  bars->setPen(QPen(colour));
  plot_->SampleSeries.push_back(bars);
  return sampleSeries_.back().get();
}

std::vector<const ChartSeries*> Chart::PointSeriesList() const {
  std::vector<const ChartSeries*> list;
  for (const auto& series : series_) list.push_back(series.get());
  return list;
}

std::vector<const SampleSeries*> Chart::SampleSeriesList() const {
  std::vector<const SampleSeries*> list;
  for (const auto& series : sampleSeries_) list.push_back(series.get());
  return list;
}

QString Chart::DefaultSeriesName(int number) const {
  QString title = Title();
  if (!title.isEmpty() && series_.size() + sampleSeries_.size() == 1) return title;
  return (title.isEmpty() ? QStringLiteral("Series") : title) + QLatin1Char(' ') +
         QString::number(number);
}

void Chart::Replot() { plot_->Widget->replot(QCustomPlot::rpImmediateRefresh); }

QPixmap Chart::Render(int width, int height, double scale) {
  SyncToPlot(QSize(width, height));
  return plot_->Widget->toPixmap(width, height, scale);
}

bool Chart::PaintVector(QPaintDevice& device, int width, int height) {
  SyncToPlot(QSize(width, height));
  // SVG has no patterned strokes: it would draw the hatching as solid lines over the bars, hiding
  // them. There the bars go without it.
  const bool svg =
      device.paintEngine() != nullptr && device.paintEngine()->type() == QPaintEngine::SVG;
  const std::vector<QCPGraph*> hidden = svg ? plot_->HideHatches() : std::vector<QCPGraph*>();
  QCPPainter painter;
  if (!painter.begin(&device)) {
    for (QCPGraph* lines : hidden) lines->setVisible(true);
    return false;
  }
  // Vectorised and uncached: no pixel-grid corrections and no labels kept as cached pixmaps.
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.setWindow(0, 0, width, height);
  plot_->Widget->toPainter(&painter, width, height);
  const bool painted = painter.end();
  for (QCPGraph* lines : hidden) lines->setVisible(true);
  // Drawing at another size moved the layout; the widget lays itself out again for the screen.
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
  return painted;
}

QRect Chart::PlotArea() const { return plot_->Widget->axisRect()->rect(); }

QStringList Chart::LeftTickLabels() const {
  QStringList labels;
  for (const QString& label : plot_->Widget->yAxis->tickVectorLabels()) labels.append(label);
  return labels;
}

std::vector<double> Chart::LeftTickPixels() const {
  const QCPAxis& axis = *plot_->Widget->yAxis;
  std::vector<double> pixels;
  for (const double tick : axis.tickVector()) pixels.push_back(axis.coordToPixel(tick));
  return pixels;
}

int Chart::TickLabelHeight() const {
  return QFontMetrics(plot_->Widget->yAxis->tickLabelFont()).height();
}

void Chart::SetSampleDecimationForTesting(bool decimated) {
  plot_->DecimateSamples = decimated;
  QueueReplot();
}

void Chart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  plot_->Widget->setGeometry(rect());
  focusFrame_->setGeometry(rect());
  focusFrame_->raise();
}

void Chart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The title keeps to the chart's font, which comes from the window whenever that is set.
  if (event->type() == QEvent::FontChange && plot_->Title != nullptr) {
    plot_->Title->setFont(TitleFontOf(*this));
    QueueReplot();
  }
}

void Chart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focusFrame_->update();
}

void Chart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  focusFrame_->update();
}

void Chart::PointsChanged(int drawingOrder) {
  bool& dirty = plot_->PointSeries[static_cast<std::size_t>(drawingOrder)].Dirty;
  if (dirty) return;  // a redraw is already queued; adding thousands of points queues one
  dirty = true;
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::SeriesLookChanged() { QueueReplot(); }

void Chart::PointsRecoloured(int drawingOrder) {
  const auto order = static_cast<std::size_t>(drawingOrder);
  plot_->RemakeGraphs(plot_->PointSeries[order], series_[order]->SeriesColor().rgb());
  QueueReplot();
}

void Chart::AxisChanged() { QueueReplot(); }

ValueRange Chart::FittedRange(AxisDirection direction) const {
  const ChartAxis& axis = direction == AxisDirection::Vertical ? leftAxis_ : bottomAxis_;
  RangeFit fit(axis.Logarithmic());
  for (const auto& series : series_) {
    TakePointSeries(fit, direction, series->Kind(), series->Points(), series->Intervals());
  }
  for (const auto& series : sampleSeries_) {
    TakeSampleSeries(fit, direction, static_cast<std::size_t>(series->Count()),
                     series->FiniteValues());
  }
  return fit.Range();
}

void Chart::SyncData() {
  for (std::size_t s = 0; s < series_.size(); ++s) {
    ChartPlot::PointGraphs& graphs = plot_->PointSeries[s];
    graphs.SolidStep = series_[s]->SolidBarStep();
    if (!graphs.Dirty) continue;
    graphs.Dirty = false;
    plot_->ShowPoints(graphs, *series_[s]);
  }
  for (std::size_t s = 0; s < sampleSeries_.size(); ++s) {
    const SampleSeries& series = *sampleSeries_[s];
    const ValueRange values = series.FiniteValues();
    plot_->SampleSeries[s]->SetSamples(&series.Source(), values.Lowest, values.Highest);
    plot_->SampleSeries[s]->SetDecimated(plot_->DecimateSamples);
    if (plot_->SampleSeries[s]->pen().color() != series.SeriesColor()) {
      plot_->SampleSeries[s]->setPen(QPen(series.SeriesColor()));
    }
  }
  ApplyScale(bottomAxis_, AxisDirection::Horizontal);
  ApplyScale(leftAxis_, AxisDirection::Vertical);
  const auto drawable = [](const ChartAxis& axis) {
    const ValueRange shown = axis.Shown();  // fitted to every series once
    return ToPlotRange(axis.Logarithmic() ? DrawableLogRange(shown) : DrawableRange(shown));
  };
  plot_->Widget->xAxis->setRange(drawable(bottomAxis_));
  plot_->Widget->yAxis->setRange(drawable(leftAxis_));
  // What is drawn depends on the ranges just set.
  const std::vector<const ChartSeries*> pointSeries = PointSeriesList();
  plot_->ListDrawnSeries(pointSeries);
  plot_->ShowEdgeNotes(pointSeries);
}

void Chart::SyncToPlot(QSize drawingSize) {
  SyncData();
  emit Synchronised();
  if (plot_->LegendAbove) plot_->FlowLegend(drawingSize.width());
  if (group_) group_->Align(this);
  // The drawing lays the plot out again, but chooses its tick marks from the height of the layout
  // before: lay it out first where that was at another size.
  if (plot_->LaidOutSize != drawingSize) LayOut(drawingSize);
}

void Chart::LayOut(QSize size) {
  QCustomPlot& plot = *plot_->Widget;
  const QRect viewport = plot.viewport();
  plot.setViewport(QRect(QPoint(0, 0), size));
  // Through the base class, where update is public.
  QCPLayoutElement* layout = plot.plotLayout();
  for (const auto phase :
       {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout}) {
    layout->update(phase);
  }
  plot.setViewport(viewport);
  plot_->LaidOutSize = size;
}

int Chart::NeededLeftMargin() {
  ChartPlot::MarginMeasure& measure = plot_->LastMargin;
  const QCPRange range = plot_->Widget->yAxis->range();
  if (measure.Pixels >= 0 && measure.Range == range && measure.Size == size()) {
    return measure.Pixels;
  }
  QCPAxisRect& rect = *plot_->Widget->axisRect();
  const QMargins minimum = rect.minimumMargins();
  rect.setMinimumMargins(QMargins(0, minimum.top(), minimum.right(), minimum.bottom()));
  // Twice: the first layout settles the plot's height, from which the tick marks are chosen.
  LayOut(size());
  LayOut(size());
  measure = {range, size(), rect.margins().left()};
  rect.setMinimumMargins(minimum);
  return measure.Pixels;
}

bool Chart::SetLeftMarginAtLeast(int pixels) {
  QCPAxisRect& rect = *plot_->Widget->axisRect();
  QMargins minimum = rect.minimumMargins();
  if (minimum.left() == pixels) return false;
  minimum.setLeft(pixels);
  rect.setMinimumMargins(minimum);
  return true;
}

void Chart::QueueReplot() { plot_->Widget->replot(QCustomPlot::rpQueuedReplot); }

void ShareLeftMargin(std::initializer_list<Chart*> charts) {
  std::vector<MarginGroupMember*> members;
  for (Chart* chart : charts) members.push_back(chart);
  const auto group = std::make_shared<ChartGroup>(std::move(members));
  for (Chart* chart : charts) chart->group_ = group;
}

}  // namespace trelvane
