#include "common/ui/chart.h"

#include "common/ui/chart_export.h"
#include "common/ui/chart_group.h"
#include "common/ui/plot_library.h"
#include "common/ui/readable_ticker.h"
#include "common/ui/sample_bars_plottable.h"

#include <QFontMetrics>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace trelvane {

namespace {

// The plot library refuses ranges wider than about 1e250 or narrower than about 1e-280; an axis
// of ours may be given either (a zero-width range, or data of astronomic size), so the range
// drawn is kept inside what the library accepts while the axis reports the range it was given.
constexpr double kLargestDrawable = 1e249;

QCPRange DrawableRange(double lower, double upper) {
  lower = std::clamp(lower, -kLargestDrawable, kLargestDrawable);
  upper = std::clamp(upper, -kLargestDrawable, kLargestDrawable);
  if (!(upper - lower > 1e-250 * std::max(1.0, std::abs(lower)))) {
    if (lower == 0 && upper == 0) return QCPRange(0, 1);
    const double margin = std::max(std::abs(lower) * 0.01, 1e-200);
    return QCPRange(lower - margin, upper + margin);
  }
  return QCPRange(lower, upper);
}

// The same for a logarithmic axis, which has room for positive ranges only: a range without a
// positive end shows the decades below 1. The range drawn runs over whole decades around the
// data, with a little room at both ends (so that markers at the extremes are not cut in half):
// the axis is then labelled at powers of ten only, and a narrow range still shows one decade.
QCPRange DrawableLogRange(double lower, double upper) {
  constexpr double kSmallest = 1e-300;
  constexpr double kLargest = 1e300;
  if (!(upper > 0)) return QCPRange(1e-3, 1);
  upper = std::min(upper, kLargest);
  if (!(lower > 0)) lower = upper * 1e-3;
  lower = std::clamp(lower, kSmallest, upper);
  constexpr double kRoom = 1.2;
  const double bottom = std::pow(10.0, std::floor(std::log10(lower / kRoom)));
  const double top = std::pow(10.0, std::ceil(std::log10(upper * kRoom)));
  return QCPRange(std::max(bottom, kSmallest), std::min(top, kLargest));
}

// The FiniteRange of a source: known to it, or read in chunks.
std::pair<double, double> FiniteRangeWithZero(const SampleSource& source) {
  if (const FiniteRange* known = source.KnownRange()) return {known->Lowest(), known->Highest()};
  constexpr std::size_t kChunk = 2048;
  std::array<double, kChunk> chunk;
  FiniteRange range;
  const std::size_t count = source.Count();
  for (std::size_t first = 0; first < count; first += kChunk) {
    const std::size_t size = std::min(kChunk, count - first);
    source.Read(first, std::span<double>(chunk).first(size));
    range.Take(std::span<const double>(chunk).first(size));
  }
  return {range.Lowest(), range.Highest()};
}

// The samples a series holds itself, for the few that are given as a copy.
class StoredSamples final : public SampleSource {
 public:
  explicit StoredSamples(std::vector<double> values) : values_(std::move(values)) {}
  std::size_t Count() const override { return values_.size(); }
  double Value(std::size_t i) const override { return values_[i]; }
  void Read(std::size_t first, std::span<double> out) const override {
    std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(first), out.size(), out.begin());
  }

 private:
  std::vector<double> values_;
};

// Sorts points by x together with the intervals they stand for.
void SortByKey(QVector<QCPGraphData>& points, std::vector<ChartInterval>& intervals) {
  std::vector<std::size_t> order(static_cast<std::size_t>(points.size()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return points[static_cast<qsizetype>(a)].key < points[static_cast<qsizetype>(b)].key;
  });
  QVector<QCPGraphData> sortedPoints;
  std::vector<ChartInterval> sortedIntervals;
  for (const std::size_t i : order) {
    sortedPoints.append(points[static_cast<qsizetype>(i)]);
    sortedIntervals.push_back(intervals[i]);
  }
  points = std::move(sortedPoints);
  intervals = std::move(sortedIntervals);
}

// Error bars from each point's value down to its interval's low end and up to its high end.
void SetErrorBars(QCPErrorBars& bars, const QVector<QCPGraphData>& points,
                  const std::vector<ChartInterval>& intervals) {
  QVector<double> below;
  QVector<double> above;
  for (qsizetype i = 0; i < points.size(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    const double value = points[i].value;
    below.append(at < intervals.size() ? value - intervals[at].Low : 0);
    above.append(at < intervals.size() ? intervals[at].High - value : 0);
  }
  bars.setData(below, above);
}

const std::shared_ptr<const SampleSource>& NoSamples() {
  static const std::shared_ptr<const SampleSource> empty =
      std::make_shared<StoredSamples>(std::vector<double>());
  return empty;
}

}  // namespace

// The plot library's side of a chart: one layer per series, so series draw in the order they
// were added even when a series gains a graph for a new colour later.
struct Chart::Plot {
  struct PointGraphs {
    SeriesKind Kind;
    int PenWidth;
    QCPLayer* Layer;
    std::vector<std::pair<QRgb, QCPGraph*>> ByColour;
    // The error bars of a Marker series, one plottable per graph, in the order of byColour.
    std::vector<QCPErrorBars*> ErrorBars;
    bool Dirty = true;
    double SolidStep = 0;  // see ChartSeries::SetSolidBarStep
  };

  QCustomPlot* Widget = nullptr;
  QCPTextElement* Title = nullptr;
  bool LegendVisible = false;
  std::vector<PointGraphs> PointSeries;
  std::vector<SampleBarsPlottable*> SampleSeries;
  bool DecimateSamples = true;  // see Chart::SetSampleDecimationForTesting
  int LayerCount = 0;
  // The viewport size of the last layout, which the tick marks and solid bars were sized for.
  QSize LaidOutSize;
  // NeededLeftMargin's last answer and what it depended on.
  struct MarginMeasure {
    QCPRange Range;
    QSize Size;
    int Pixels = -1;
  } LastMargin;

  QCPLayer* NewSeriesLayer() {
    const QString name = QStringLiteral("series%1").arg(LayerCount++);
    QCPLayer* below = Widget->layer(
        LayerCount == 1 ? QStringLiteral("main") : QStringLiteral("series%1").arg(LayerCount - 2));
    Widget->addLayer(name, below, QCustomPlot::limAbove);
    return Widget->layer(name);
  }

  QCPGraph* GraphFor(PointGraphs& series, QRgb colour) {
    for (auto& [graphColour, graph] : series.ByColour) {
      if (graphColour == colour) return graph;
    }
    QCPGraph* graph = Widget->addGraph(Widget->xAxis, Widget->yAxis);
    graph->setLayer(series.Layer);
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(series.PenWidth);
    graph->setPen(pen);
    if (series.Kind == SeriesKind::Bar) {
      graph->setLineStyle(QCPGraph::lsImpulse);
      graph->setAntialiased(false);
    }
    if (series.Kind == SeriesKind::Marker) {
      graph->setLineStyle(QCPGraph::lsNone);
      graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, pen, QBrush(Qt::white), 7));
      auto* bars = new QCPErrorBars(Widget->xAxis, Widget->yAxis);
      bars->setLayer(series.Layer);
      bars->setDataPlottable(graph);
      bars->setErrorType(QCPErrorBars::etValueError);
      bars->setPen(QPen(QColor::fromRgb(colour)));
      bars->setWhiskerWidth(6);
      bars->removeFromLegend();
      series.ErrorBars.push_back(bars);
    }
    series.ByColour.emplace_back(colour, graph);
    return graph;
  }

  // Solid bars as wide as their step is in pixels (rounded up), never narrower than the pen they
  // were created with. Impulses are drawn with flat caps, so a wide bar does not reach beyond its
  // value.
  void SizeSolidBars() {
    for (PointGraphs& series : PointSeries) {
      if (series.SolidStep <= 0) continue;
      const double step =
          std::abs(Widget->xAxis->coordToPixel(series.SolidStep) - Widget->xAxis->coordToPixel(0));
      const int width = std::max(series.PenWidth, static_cast<int>(std::ceil(step)));
      for (auto& [colour, graph] : series.ByColour) {
        if (graph->pen().width() == width) continue;
        QPen pen = graph->pen();
        pen.setWidth(width);
        graph->setPen(pen);
      }
    }
  }
};

Chart::Chart(QWidget* parent) : QWidget(parent), plot_(std::make_unique<Plot>()) {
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
  connect(&plot, &QCustomPlot::beforeReplot, this,
          [this] { SyncToPlot(plot_->Widget->viewport().size()); });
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
  InstallChartExportMenu(*this);
}

Chart::~Chart() {
  if (group_) group_->Leave(this);
}

void Chart::SetTitle(const QString& title) {
  QCustomPlot& plot = *plot_->Widget;
  if (plot_->Title == nullptr) {
    plot.plotLayout()->insertRow(0);
    plot_->Title = new QCPTextElement(&plot, title);
    plot.plotLayout()->addElement(0, 0, plot_->Title);
  } else {
    plot_->Title->setText(title);
  }
  plot.replot(QCustomPlot::rpQueuedReplot);
}

QString Chart::Title() const { return plot_->Title != nullptr ? plot_->Title->text() : QString(); }

void Chart::SetAxisTitles(const QString& left, const QString& bottom) {
  plot_->Widget->yAxis->setLabel(left);
  plot_->Widget->xAxis->setLabel(bottom);
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::SetBackground(QColor chartColour, QColor wallColour) {
  plot_->Widget->setBackground(chartColour);
  plot_->Widget->axisRect()->setBackground(wallColour);
}

void Chart::SetGridVisible(bool visible) {
  plot_->Widget->xAxis->grid()->setVisible(visible);
  plot_->Widget->yAxis->grid()->setVisible(visible);
}

void Chart::SetLegendVisible(bool visible, Qt::Alignment corner) {
  plot_->LegendVisible = visible;
  QCPLegend& legend = *plot_->Widget->legend;
  legend.setVisible(visible);
  // The legend is the first (and only) element of the axis rectangle's inset layout.
  plot_->Widget->axisRect()->insetLayout()->setInsetAlignment(0, corner);
  // Small and see-through, so that it hides little of the curves it stands on.
  QFont font = legend.font();
  font.setPixelSize(10);
  legend.setFont(font);
  legend.setBrush(QColor(255, 255, 255, 200));
  legend.setRowSpacing(-3);
  for (Plot::PointGraphs& graphs : plot_->PointSeries) graphs.Dirty = true;
  MarkAxesChanged();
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

void Chart::ApplyScale(const ChartAxis& axis) {
  QCPAxis& scale = axis.vertical_ ? *plot_->Widget->yAxis : *plot_->Widget->xAxis;
  const bool logarithmic = axis.logarithmic_;
  if ((scale.scaleType() == QCPAxis::stLogarithmic) == logarithmic) return;
  if (logarithmic) {
    scale.setScaleType(QCPAxis::stLogarithmic);
    scale.setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog));
    scale.setNumberFormat(QStringLiteral("eb"));  // 10 to a power
    scale.setNumberPrecision(0);
  } else {
    scale.setScaleType(QCPAxis::stLinear);
    scale.setTicker(axis.vertical_ ? QSharedPointer<QCPAxisTicker>(new ReadableTicker(&scale))
                                   : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    scale.setNumberFormat(QStringLiteral("gbd"));
    scale.setNumberPrecision(6);
  }
}

ChartSeries* Chart::AddSeries(SeriesKind kind, QColor colour, int penWidth, QString name) {
  const int index = static_cast<int>(series_.size());
  const int number = static_cast<int>(series_.size() + sampleSeries_.size()) + 1;
  series_.push_back(std::unique_ptr<ChartSeries>(
      new ChartSeries(*this, kind, colour, index, number, std::move(name))));
  plot_->PointSeries.push_back({kind, penWidth, plot_->NewSeriesLayer(), {}, {}, true});
  plot_->GraphFor(plot_->PointSeries.back(), colour.rgb());
  return series_.back().get();
}

SampleSeries* Chart::AddSampleSeries(QColor colour, QString name) {
  const int index = static_cast<int>(sampleSeries_.size());
  const int number = static_cast<int>(series_.size() + sampleSeries_.size()) + 1;
  sampleSeries_.push_back(std::unique_ptr<SampleSeries>(
      new SampleSeries(*this, colour, index, number, std::move(name))));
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

QPixmap Chart::Render(int width, int height) {
  SyncToPlot(QSize(width, height));
  return plot_->Widget->toPixmap(width, height);
}

bool Chart::PaintVector(QPaintDevice& device, int width, int height) {
  SyncToPlot(QSize(width, height));
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  // Vectorised and uncached: no pixel-grid corrections and no labels kept as cached pixmaps.
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.setWindow(0, 0, width, height);
  plot_->Widget->toPainter(&painter, width, height);
  const bool painted = painter.end();
  // Drawing at another size moved the layout; the widget lays itself out again for the screen.
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
  return painted;
}

QRect Chart::PlotArea() const { return plot_->Widget->axisRect()->rect(); }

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
  MarkAxesChanged();
}

void Chart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  plot_->Widget->setGeometry(rect());
}

void Chart::MarkSeriesChanged(int seriesIndex) {
  bool& dirty = plot_->PointSeries[static_cast<std::size_t>(seriesIndex)].Dirty;
  if (dirty) return;  // a redraw is already queued; adding thousands of points queues one
  dirty = true;
  plot_->Widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::MarkAxesChanged() { plot_->Widget->replot(QCustomPlot::rpQueuedReplot); }

std::pair<double, double> Chart::FittedRange(bool vertical) const {
  const bool logarithmic = (vertical ? leftAxis_ : bottomAxis_).logarithmic_;
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  const auto take = [&](double value) {
    if (!std::isfinite(value) || (logarithmic && !(value > 0))) return;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  };
  for (const auto& series : series_) {
    for (const ChartPoint& point : series->Points()) take(vertical ? point.Y : point.X);
    if (vertical) {
      for (const ChartInterval& interval : series->Intervals()) {
        take(interval.Low);
        take(interval.High);
      }
    }
    if (vertical && series->kind_ == SeriesKind::Bar && series->Count() > 0) take(0);
  }
  for (const auto& series : sampleSeries_) {
    if (series->Count() == 0) continue;
    if (vertical) {
      take(series->lowest_);
      take(series->highest_);
    } else {
      take(0);
      take(series->Count() - 1);
    }
  }
  if (lowest > highest) return {0, 0};
  return {lowest, highest};
}

void Chart::SyncData() {
  for (std::size_t s = 0; s < series_.size(); ++s) {
    Plot::PointGraphs& graphs = plot_->PointSeries[s];
    if (!graphs.Dirty) continue;
    graphs.Dirty = false;
    // One graph per colour; a colour that no point uses any more keeps an empty graph.
    struct ColourGroup {
      QRgb Colour;
      QVector<QCPGraphData> Points;
      std::vector<ChartInterval> Intervals;
    };
    std::vector<ColourGroup> byColour;
    for (const auto& [colour, graph] : graphs.ByColour) byColour.push_back({colour, {}, {}});
    const ChartSeries& series = *series_[s];
    const std::vector<ChartInterval>& intervals = series.Intervals();
    for (std::size_t i = 0; i < series.Points().size(); ++i) {
      const ChartPoint& point = series.Points()[i];
      auto group = std::find_if(byColour.begin(), byColour.end(), [&](const ColourGroup& entry) {
        return entry.Colour == point.Colour;
      });
      if (group == byColour.end()) {
        plot_->GraphFor(graphs, point.Colour);
        byColour.push_back({point.Colour, {}, {}});
        group = byColour.end() - 1;
      }
      group->Points.append(QCPGraphData(point.X, point.Y));
      if (i < intervals.size()) group->Intervals.push_back(intervals[i]);
    }
    for (std::size_t g = 0; g < byColour.size(); ++g) {
      ColourGroup& group = byColour[g];
      const bool sorted = std::is_sorted(group.Points.begin(), group.Points.end(),
                                         qcpLessThanSortKey<QCPGraphData>);
      if (!sorted && !group.Intervals.empty()) SortByKey(group.Points, group.Intervals);
      QCPGraph* graph = plot_->GraphFor(graphs, group.Colour);
      graph->data()->set(group.Points, sorted || !group.Intervals.empty());
      if (g < graphs.ErrorBars.size())
        SetErrorBars(*graphs.ErrorBars[g], group.Points, group.Intervals);
      // The legend names the series once, by its first graph.
      if (plot_->LegendVisible && g == 0) {
        graph->setName(series.Name());
        graph->addToLegend();
      } else {
        graph->removeFromLegend();
      }
    }
  }
  for (std::size_t s = 0; s < sampleSeries_.size(); ++s) {
    const SampleSeries& series = *sampleSeries_[s];
    plot_->SampleSeries[s]->SetSamples(series.source_.get(), series.lowest_, series.highest_);
    plot_->SampleSeries[s]->SetDecimated(plot_->DecimateSamples);
  }
  ApplyScale(bottomAxis_);
  ApplyScale(leftAxis_);
  const auto drawable = [](const ChartAxis& axis, std::pair<double, double> range) {
    return axis.logarithmic_ ? DrawableLogRange(range.first, range.second)
                             : DrawableRange(range.first, range.second);
  };
  plot_->Widget->xAxis->setRange(drawable(
      bottomAxis_, bottomAxis_.automatic_ ? FittedRange(false)
                                          : std::pair{bottomAxis_.minimum_, bottomAxis_.maximum_}));
  plot_->Widget->yAxis->setRange(drawable(
      leftAxis_, leftAxis_.automatic_ ? FittedRange(true)
                                      : std::pair{leftAxis_.minimum_, leftAxis_.maximum_}));
}

QString ChartSeries::Name() const {
  return name_.isEmpty() ? owner_.DefaultSeriesName(number_) : name_;
}

QString SampleSeries::Name() const {
  return name_.isEmpty() ? owner_.DefaultSeriesName(number_) : name_;
}

void Chart::SyncToPlot(QSize drawingSize) {
  SyncData();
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
  Plot::MarginMeasure& measure = plot_->LastMargin;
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

void ChartSeries::Clear() {
  points_.clear();
  intervals_.clear();
  owner_.MarkSeriesChanged(index_);
}

void ChartSeries::AddPoint(double x, double y, QColor colour) {
  // Once a series has intervals, a point without one stands for its own value alone.
  if (!intervals_.empty()) intervals_.push_back({y, y});
  points_.push_back({x, y, colour.rgb()});
  owner_.MarkSeriesChanged(index_);
}

void ChartSeries::AddPointWithInterval(double x, double y, ChartInterval interval, QColor colour) {
  for (std::size_t i = intervals_.size(); i < points_.size(); ++i) {
    intervals_.push_back({points_[i].Y, points_[i].Y});
  }
  intervals_.push_back(interval);
  points_.push_back({x, y, colour.rgb()});
  owner_.MarkSeriesChanged(index_);
}

void ChartSeries::SetSolidBarStep(double keyStep) {
  owner_.plot_->PointSeries[static_cast<std::size_t>(index_)].SolidStep = keyStep;
  owner_.MarkAxesChanged();
}

SampleSeries::SampleSeries(Chart& owner, QColor colour, int index, int number, QString name)
    : owner_(owner),
      seriesColour_(colour),
      index_(index),
      number_(number),
      name_(std::move(name)),
      source_(NoSamples()) {}

void SampleSeries::Clear() { ShowSource(NoSamples()); }

void SampleSeries::AssignSamples(std::vector<double> values) {
  ShowSource(std::make_shared<StoredSamples>(std::move(values)));
}

void SampleSeries::ShowSource(std::shared_ptr<const SampleSource> source) {
  source_ = std::move(source);
  std::tie(lowest_, highest_) = FiniteRangeWithZero(*source_);
  owner_.MarkAxesChanged();
}

bool ChartAxis::SetMinimum(double value) {
  if (value > maximum_) return false;
  minimum_ = value;
  owner_.MarkAxesChanged();
  return true;
}

bool ChartAxis::SetMaximum(double value) {
  if (value < minimum_) return false;
  maximum_ = value;
  owner_.MarkAxesChanged();
  return true;
}

double ChartAxis::Minimum() const {
  return automatic_ ? owner_.FittedRange(vertical_).first : minimum_;
}

double ChartAxis::Maximum() const {
  return automatic_ ? owner_.FittedRange(vertical_).second : maximum_;
}

void ChartAxis::SetAutomatic(bool automatic) {
  automatic_ = automatic;
  owner_.MarkAxesChanged();
}

void ChartAxis::SetLogarithmic(bool logarithmic) {
  logarithmic_ = logarithmic;
  owner_.MarkAxesChanged();
}

}  // namespace trelvane
