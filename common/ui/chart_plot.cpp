#include "common/ui/chart_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace trelvane {

namespace {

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

}  // namespace

QCPLayer* ChartPlot::NewSeriesLayer() {
  const QString name = QStringLiteral("series%1").arg(LayerCount++);
  QCPLayer* below = Widget->layer(LayerCount == 1 ? QStringLiteral("main")
                                                  : QStringLiteral("series%1").arg(LayerCount - 2));
  Widget->addLayer(name, below, QCustomPlot::limAbove);
  return Widget->layer(name);
}

QCPGraph* ChartPlot::GraphFor(PointGraphs& series, QRgb colour) {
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

void ChartPlot::ShowPoints(PointGraphs& graphs, const ChartSeries& series) {
  struct ColourGroup {
    QRgb Colour;
    QVector<QCPGraphData> Points;
    std::vector<ChartInterval> Intervals;
  };
  std::vector<ColourGroup> byColour;
  for (const auto& [colour, graph] : graphs.ByColour) byColour.push_back({colour, {}, {}});
  const std::vector<ChartInterval>& intervals = series.Intervals();
  for (std::size_t i = 0; i < series.Points().size(); ++i) {
    const ChartPoint& point = series.Points()[i];
    auto group = std::find_if(byColour.begin(), byColour.end(), [&](const ColourGroup& entry) {
      return entry.Colour == point.Colour;
    });
    if (group == byColour.end()) {
      GraphFor(graphs, point.Colour);
      byColour.push_back({point.Colour, {}, {}});
      group = byColour.end() - 1;
    }
    group->Points.append(QCPGraphData(point.X, point.Y));
    if (i < intervals.size()) group->Intervals.push_back(intervals[i]);
  }
  for (std::size_t g = 0; g < byColour.size(); ++g) {
    ColourGroup& group = byColour[g];
    const bool sorted =
        std::is_sorted(group.Points.begin(), group.Points.end(), qcpLessThanSortKey<QCPGraphData>);
    if (!sorted && !group.Intervals.empty()) SortByKey(group.Points, group.Intervals);
    QCPGraph* graph = GraphFor(graphs, group.Colour);
    graph->data()->set(group.Points, sorted || !group.Intervals.empty());
    if (g < graphs.ErrorBars.size())
      SetErrorBars(*graphs.ErrorBars[g], group.Points, group.Intervals);
    // A series without points has nothing to name in the legend.
    if (LegendVisible && g == 0 && !series.Points().empty()) {
      graph->setName(series.Name());
      graph->addToLegend();
    } else {
      graph->removeFromLegend();
    }
  }
}

// Impulses are drawn with flat caps, so a wide bar does not reach beyond its value.
void ChartPlot::SizeSolidBars() {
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

}  // namespace trelvane
