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
    below.append(at < intervals.size() ? value - intervals[at].low : 0);
    above.append(at < intervals.size() ? intervals[at].high - value : 0);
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
    SeriesKind kind;
    int penWidth;
    QCPLayer* layer;
    std::vector<std::pair<QRgb, QCPGraph*>> byColour;
    // The error bars of a Marker series, one plottable per graph, in the order of byColour.
    std::vector<QCPErrorBars*> errorBars;
    bool dirty = true;
    double solidStep = 0;  // see ChartSeries::SetSolidBarStep
  };

  QCustomPlot* widget = nullptr;
  QCPTextElement* title = nullptr;
  bool legendVisible = false;
  std::vector<PointGraphs> pointSeries;
  std::vector<SampleBarsPlottable*> sampleSeries;
  bool decimateSamples = true;  // see Chart::SetSampleDecimationForTesting
  int layerCount = 0;
  // The viewport size of the last layout, which the tick marks and solid bars were sized for.
  QSize laidOutSize;
  // NeededLeftMargin's last answer and what it depended on.
  struct MarginMeasure {
    QCPRange range;
    QSize size;
    int pixels = -1;
  } marginMeasure;

  QCPLayer* NewSeriesLayer() {
    const QString name = QStringLiteral("series%1").arg(layerCount++);
    QCPLayer* below = widget->layer(
        layerCount == 1 ? QStringLiteral("main") : QStringLiteral("series%1").arg(layerCount - 2));
    widget->addLayer(name, below, QCustomPlot::limAbove);
    return widget->layer(name);
  }

  QCPGraph* GraphFor(PointGraphs& series, QRgb colour) {
    for (auto& [graphColour, graph] : series.byColour) {
      if (graphColour == colour) return graph;
    }
    QCPGraph* graph = widget->addGraph(widget->xAxis, widget->yAxis);
    graph->setLayer(series.layer);
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(series.penWidth);
    graph->setPen(pen);
    if (series.kind == SeriesKind::Bar) {
      graph->setLineStyle(QCPGraph::lsImpulse);
      graph->setAntialiased(false);
    }
    if (series.kind == SeriesKind::Marker) {
      graph->setLineStyle(QCPGraph::lsNone);
      graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, pen, QBrush(Qt::white), 7));
      auto* bars = new QCPErrorBars(widget->xAxis, widget->yAxis);
      bars->setLayer(series.layer);
      bars->setDataPlottable(graph);
      bars->setErrorType(QCPErrorBars::etValueError);
      bars->setPen(QPen(QColor::fromRgb(colour)));
      bars->setWhiskerWidth(6);
      bars->removeFromLegend();
      series.errorBars.push_back(bars);
    }
    series.byColour.emplace_back(colour, graph);
    return graph;
  }

  // Solid bars as wide as their step is in pixels (rounded up), never narrower than the pen they
  // were created with. Impulses are drawn with flat caps, so a wide bar does not reach beyond its
  // value.
  void SizeSolidBars() {
    for (PointGraphs& series : pointSeries) {
      if (series.solidStep <= 0) continue;
      const double step =
          std::abs(widget->xAxis->coordToPixel(series.solidStep) - widget->xAxis->coordToPixel(0));
      const int width = std::max(series.penWidth, static_cast<int>(std::ceil(step)));
      for (auto& [colour, graph] : series.byColour) {
        if (graph->pen().width() == width) continue;
        QPen pen = graph->pen();
        pen.setWidth(width);
        graph->setPen(pen);
      }
    }
  }
};

Chart::Chart(QWidget* parent) : QWidget(parent), plot_(std::make_unique<Plot>()) {
  plot_->widget = new QCustomPlot(this);
  QCustomPlot& plot = *plot_->widget;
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
          [this] { SyncToPlot(plot_->widget->viewport().size()); });
  // Solid bars are sized from the plot area just laid out for the drawing that follows.
  connect(&plot, &QCustomPlot::afterLayout, this, [this] {
    plot_->laidOutSize = plot_->widget->viewport().size();
    plot_->SizeSolidBars();
  });
  // The plot keeps mouse events from its parent, a right click included: it shows the chart's
  // own context menu itself.
  plot.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    QMenu::exec(actions(), plot_->widget->mapToGlobal(position), nullptr, this);
  });
  InstallChartExportMenu(*this);
}

Chart::~Chart() {
  if (group_) group_->Leave(this);
}

void Chart::SetTitle(const QString& title) {
  QCustomPlot& plot = *plot_->widget;
  if (plot_->title == nullptr) {
    plot.plotLayout()->insertRow(0);
    plot_->title = new QCPTextElement(&plot, title);
    plot.plotLayout()->addElement(0, 0, plot_->title);
  } else {
    plot_->title->setText(title);
  }
  plot.replot(QCustomPlot::rpQueuedReplot);
}

QString Chart::Title() const { return plot_->title != nullptr ? plot_->title->text() : QString(); }

void Chart::SetAxisTitles(const QString& left, const QString& bottom) {
  plot_->widget->yAxis->setLabel(left);
  plot_->widget->xAxis->setLabel(bottom);
  plot_->widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::SetBackground(QColor chartColour, QColor wallColour) {
  plot_->widget->setBackground(chartColour);
  plot_->widget->axisRect()->setBackground(wallColour);
}

void Chart::SetGridVisible(bool visible) {
  plot_->widget->xAxis->grid()->setVisible(visible);
  plot_->widget->yAxis->grid()->setVisible(visible);
}

void Chart::SetLegendVisible(bool visible, Qt::Alignment corner) {
  plot_->legendVisible = visible;
  QCPLegend& legend = *plot_->widget->legend;
  legend.setVisible(visible);
  // The legend is the first (and only) element of the axis rectangle's inset layout.
  plot_->widget->axisRect()->insetLayout()->setInsetAlignment(0, corner);
  // Small and see-through, so that it hides little of the curves it stands on.
  QFont font = legend.font();
  font.setPixelSize(10);
  legend.setFont(font);
  legend.setBrush(QColor(255, 255, 255, 200));
  legend.setRowSpacing(-3);
  for (Plot::PointGraphs& graphs : plot_->pointSeries) graphs.dirty = true;
  MarkAxesChanged();
}

QStringList Chart::LegendNames() const {
  QStringList names;
  const QCPLegend& legend = *plot_->widget->legend;
  if (!legend.visible()) return names;
  for (int i = 0; i < legend.itemCount(); ++i) {
    if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend.item(i))) {
      names.append(item->plottable()->name());
    }
  }
  return names;
}

void Chart::ApplyScale(const ChartAxis& axis) {
  QCPAxis& scale = axis.vertical_ ? *plot_->widget->yAxis : *plot_->widget->xAxis;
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
  plot_->pointSeries.push_back({kind, penWidth, plot_->NewSeriesLayer(), {}, {}, true});
  plot_->GraphFor(plot_->pointSeries.back(), colour.rgb());
  return series_.back().get();
}

SampleSeries* Chart::AddSampleSeries(QColor colour, QString name) {
  const int index = static_cast<int>(sampleSeries_.size());
  const int number = static_cast<int>(series_.size() + sampleSeries_.size()) + 1;
  sampleSeries_.push_back(std::unique_ptr<SampleSeries>(
      new SampleSeries(*this, colour, index, number, std::move(name))));
  QCustomPlot& plot = *plot_->widget;
  auto* bars = new SampleBarsPlottable(plot.xAxis, plot.yAxis);
  bars->setLayer(plot_->NewSeriesLayer());
  bars->setPen(QPen(colour));
  plot_->sampleSeries.push_back(bars);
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

void Chart::Replot() { plot_->widget->replot(QCustomPlot::rpImmediateRefresh); }

QPixmap Chart::Render(int width, int height) {
  SyncToPlot(QSize(width, height));
  return plot_->widget->toPixmap(width, height);
}

bool Chart::PaintVector(QPaintDevice& device, int width, int height) {
  SyncToPlot(QSize(width, height));
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  // Vectorised and uncached: no pixel-grid corrections and no labels kept as cached pixmaps.
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.setWindow(0, 0, width, height);
  plot_->widget->toPainter(&painter, width, height);
  const bool painted = painter.end();
  // Drawing at another size moved the layout; the widget lays itself out again for the screen.
  plot_->widget->replot(QCustomPlot::rpQueuedReplot);
  return painted;
}

QRect Chart::PlotArea() const { return plot_->widget->axisRect()->rect(); }

std::vector<double> Chart::LeftTickPixels() const {
  const QCPAxis& axis = *plot_->widget->yAxis;
  std::vector<double> pixels;
  for (const double tick : axis.tickVector()) pixels.push_back(axis.coordToPixel(tick));
  return pixels;
}

int Chart::TickLabelHeight() const {
  return QFontMetrics(plot_->widget->yAxis->tickLabelFont()).height();
}

void Chart::SetSampleDecimationForTesting(bool decimated) {
  plot_->decimateSamples = decimated;
  MarkAxesChanged();
}

void Chart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  plot_->widget->setGeometry(rect());
}

void Chart::MarkSeriesChanged(int seriesIndex) {
  bool& dirty = plot_->pointSeries[static_cast<std::size_t>(seriesIndex)].dirty;
  if (dirty) return;  // a redraw is already queued; adding thousands of points queues one
  dirty = true;
  plot_->widget->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::MarkAxesChanged() { plot_->widget->replot(QCustomPlot::rpQueuedReplot); }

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
    for (const ChartPoint& point : series->Points()) take(vertical ? point.y : point.x);
    if (vertical) {
      for (const ChartInterval& interval : series->Intervals()) {
        take(interval.low);
        take(interval.high);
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
    Plot::PointGraphs& graphs = plot_->pointSeries[s];
    if (!graphs.dirty) continue;
    graphs.dirty = false;
    // One graph per colour; a colour that no point uses any more keeps an empty graph.
    struct ColourGroup {
      QRgb colour;
      QVector<QCPGraphData> points;
      std::vector<ChartInterval> intervals;
    };
    std::vector<ColourGroup> byColour;
    for (const auto& [colour, graph] : graphs.byColour) byColour.push_back({colour, {}, {}});
    const ChartSeries& series = *series_[s];
    const std::vector<ChartInterval>& intervals = series.Intervals();
    for (std::size_t i = 0; i < series.Points().size(); ++i) {
      const ChartPoint& point = series.Points()[i];
      auto group = std::find_if(byColour.begin(), byColour.end(), [&](const ColourGroup& entry) {
        return entry.colour == point.colour;
      });
      if (group == byColour.end()) {
        plot_->GraphFor(graphs, point.colour);
        byColour.push_back({point.colour, {}, {}});
        group = byColour.end() - 1;
      }
      group->points.append(QCPGraphData(point.x, point.y));
      if (i < intervals.size()) group->intervals.push_back(intervals[i]);
    }
    for (std::size_t g = 0; g < byColour.size(); ++g) {
      ColourGroup& group = byColour[g];
      const bool sorted = std::is_sorted(group.points.begin(), group.points.end(),
                                         qcpLessThanSortKey<QCPGraphData>);
      if (!sorted && !group.intervals.empty()) SortByKey(group.points, group.intervals);
      QCPGraph* graph = plot_->GraphFor(graphs, group.colour);
      graph->data()->set(group.points, sorted || !group.intervals.empty());
      if (g < graphs.errorBars.size())
        SetErrorBars(*graphs.errorBars[g], group.points, group.intervals);
      // The legend names the series once, by its first graph.
      if (plot_->legendVisible && g == 0) {
        graph->setName(series.Name());
        graph->addToLegend();
      } else {
        graph->removeFromLegend();
      }
    }
  }
  for (std::size_t s = 0; s < sampleSeries_.size(); ++s) {
    const SampleSeries& series = *sampleSeries_[s];
    plot_->sampleSeries[s]->SetSamples(series.source_.get(), series.lowest_, series.highest_);
    plot_->sampleSeries[s]->SetDecimated(plot_->decimateSamples);
  }
  ApplyScale(bottomAxis_);
  ApplyScale(leftAxis_);
  const auto drawable = [](const ChartAxis& axis, std::pair<double, double> range) {
    return axis.logarithmic_ ? DrawableLogRange(range.first, range.second)
                             : DrawableRange(range.first, range.second);
  };
  plot_->widget->xAxis->setRange(drawable(
      bottomAxis_, bottomAxis_.automatic_ ? FittedRange(false)
                                          : std::pair{bottomAxis_.minimum_, bottomAxis_.maximum_}));
  plot_->widget->yAxis->setRange(drawable(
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
  if (plot_->laidOutSize != drawingSize) LayOut(drawingSize);
}

void Chart::LayOut(QSize size) {
  QCustomPlot& plot = *plot_->widget;
  const QRect viewport = plot.viewport();
  plot.setViewport(QRect(QPoint(0, 0), size));
  // Through the base class, where update is public.
  QCPLayoutElement* layout = plot.plotLayout();
  for (const auto phase :
       {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout}) {
    layout->update(phase);
  }
  plot.setViewport(viewport);
  plot_->laidOutSize = size;
}

int Chart::NeededLeftMargin() {
  Plot::MarginMeasure& measure = plot_->marginMeasure;
  const QCPRange range = plot_->widget->yAxis->range();
  if (measure.pixels >= 0 && measure.range == range && measure.size == size()) {
    return measure.pixels;
  }
  QCPAxisRect& rect = *plot_->widget->axisRect();
  const QMargins minimum = rect.minimumMargins();
  rect.setMinimumMargins(QMargins(0, minimum.top(), minimum.right(), minimum.bottom()));
  // Twice: the first layout settles the plot's height, from which the tick marks are chosen.
  LayOut(size());
  LayOut(size());
  measure = {range, size(), rect.margins().left()};
  rect.setMinimumMargins(minimum);
  return measure.pixels;
}

bool Chart::SetLeftMarginAtLeast(int pixels) {
  QCPAxisRect& rect = *plot_->widget->axisRect();
  QMargins minimum = rect.minimumMargins();
  if (minimum.left() == pixels) return false;
  minimum.setLeft(pixels);
  rect.setMinimumMargins(minimum);
  return true;
}

void Chart::QueueReplot() { plot_->widget->replot(QCustomPlot::rpQueuedReplot); }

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
    intervals_.push_back({points_[i].y, points_[i].y});
  }
  intervals_.push_back(interval);
  points_.push_back({x, y, colour.rgb()});
  owner_.MarkSeriesChanged(index_);
}

void ChartSeries::SetSolidBarStep(double keyStep) {
  owner_.plot_->pointSeries[static_cast<std::size_t>(index_)].solidStep = keyStep;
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
