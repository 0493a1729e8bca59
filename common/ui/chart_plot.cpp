// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace trelvane {

namespace {

// Sorts points by x together with the intervals they stand for.
void SortByKey(QVector<QCPGraphData>& points, std::vector<ChartInterval>& intervals) {
  // Sorts a list of indices instead of the points, so that one order can be applied to both lists:
  // keys 3, 1, 2 give the order 1, 2, 0. There must be an interval for every point. The sort is
  // stable, so points of equal x stay in the order they came.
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
    // QCPErrorBars takes lengths from the value, not positions: a value of 5 with an interval from
    // 3 to 9 gives 2 below and 4 above. A point without an interval gets bars of length 0, which
    // keeps the lists as long as the points.
    const auto at = static_cast<std::size_t>(i);
    const double value = points[i].value;
    below.append(at < intervals.size() ? value - intervals[at].Low : 0);
    above.append(at < intervals.size() ? intervals[at].High - value : 0);
  }
  bars.setData(below, above);
}

// Shows or hides the hatching over `graph`'s bars, made on first use.
void ShowHatch(QCustomPlot& plot, std::vector<std::pair<QRgb, QCPGraph*>>& hatches, QCPGraph& graph,
               QRgb colour, const Hatch& hatch) {
  auto found = std::find_if(hatches.begin(), hatches.end(),
                            [colour](const auto& entry) { return entry.first == colour; });
  if (hatch.Pattern == Qt::NoBrush) {
    if (found != hatches.end()) found->second->setVisible(false);
    return;
  }
  if (found == hatches.end()) {
    QCPGraph* lines = plot.addGraph(plot.xAxis, plot.yAxis);
    // On the same layer but added after the bars, the hatching is drawn over them.
    lines->setLayer(graph.layer());
    lines->setLineStyle(QCPGraph::lsImpulse);
    lines->setAntialiased(false);
    lines->removeFromLegend();
    lines->setData(graph.data());  // shared: the hatching follows the bars' points
    hatches.emplace_back(colour, lines);
    found = hatches.end() - 1;
  }
  // Set again on every call, so that a changed pattern or bar width is picked up.
  QPen pen(QBrush(hatch.Lines, hatch.Pattern), graph.pen().widthF());
  found->second->setPen(pen);
  found->second->setVisible(true);
}

}  // namespace

QCPLayer* ChartPlot::NewSeriesLayer() {
  // The counter goes up here, before the next line reads it. The first call names series0 and
  // places it above main with the count at 1; the second names series1 and, with the count at 2,
  // places it above series0.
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
  if (series.Kind == SeriesKind::Diamond) {
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDiamond, pen, QBrush(QColor::fromRgb(colour)), 9));
  }
  if (series.Kind == SeriesKind::UpperBound) {
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssTriangleInverted, pen,
                                           QBrush(QColor::fromRgb(colour)), 9));
  }
  if (series.Kind == SeriesKind::Marker || series.Kind == SeriesKind::Square) {
    graph->setLineStyle(QCPGraph::lsNone);
    const auto shape =
        series.Kind == SeriesKind::Marker ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssSquare;
    graph->setScatterStyle(QCPScatterStyle(shape, pen, QBrush(Qt::white), 7));
    auto* bars = new QCPErrorBars(Widget->xAxis, Widget->yAxis);
    bars->setLayer(series.Layer);
    // The bars take their positions from the graph's points and hold only the lengths, matched by
    // index.
    bars->setDataPlottable(graph);
    bars->setErrorType(QCPErrorBars::etValueError);
    bars->setPen(QPen(QColor::fromRgb(colour)));
    bars->setWhiskerWidth(6);
    bars->removeFromLegend();
    // Pushed together with the ByColour entry below, so that an index means the same colour in
    // both lists, as ShowPoints relies on.
    series.ErrorBars.push_back(bars);
  }
  series.ByColour.emplace_back(colour, graph);
  return graph;
}

void ChartPlot::RemakeGraphs(PointGraphs& series, QRgb colour) {
  // Error bars go before the graphs they take their points from. The plot deletes what it removes,
  // so the lists must be cleared afterwards; the layer stays, and with it the series' place in the
  // drawing order.
  for (QCPErrorBars* bars : series.ErrorBars) Widget->removePlottable(bars);
  for (const auto& [graphColour, lines] : series.Hatches) Widget->removeGraph(lines);
  for (const auto& [graphColour, graph] : series.ByColour) Widget->removeGraph(graph);
  series.ErrorBars.clear();
  series.Hatches.clear();
  series.ByColour.clear();
  GraphFor(series, colour);
  series.Dirty = true;
}

std::vector<QCPGraph*> ChartPlot::HideHatches() {
  std::vector<QCPGraph*> hidden;
  for (PointGraphs& series : PointSeries) {
    for (const auto& [colour, lines] : series.Hatches) {
      // Those already hidden are left out, or showing the returned ones again would reveal
      // hatching of colours no longer hatched.
      if (!lines->visible()) continue;
      lines->setVisible(false);
      hidden.push_back(lines);
    }
  }
  return hidden;
}

// Sorts the points into groups by colour, then fills the graph of each group. The groups keep the
// order of ByColour throughout: with graphs for A and B, the points A, C, A give A two points, B
// none and C, added last, one.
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
      // Called for its side effect: it appends the new colour's graph at the same index that the
      // group gets next.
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
    // With intervals the points must be sorted here, because the plot library would reorder the
    // points alone and leave the error bars at the wrong ones. Without intervals its own sort will
    // do.
    if (!sorted && !group.Intervals.empty()) SortByKey(group.Points, group.Intervals);
    QCPGraph* graph = GraphFor(graphs, group.Colour);
    // Fills the existing container in place instead of replacing it, since the hatching shares it.
    // The second argument says whether the points are already in order.
    graph->data()->set(group.Points, sorted || !group.Intervals.empty());
    if (graphs.Kind == SeriesKind::Bar) {
      ShowHatch(*Widget, graphs.Hatches, *graph, group.Colour,
                series.HatchOf(QColor::fromRgb(group.Colour)));
    }
    // A line of one point has nothing to join: it is drawn as a dot, so that a curve of a single
    // SNR shows before anything is simulated.
    if (graphs.Kind == SeriesKind::FastLine) {
      graph->setScatterStyle(group.Points.size() == 1 ? QCPScatterStyle(QCPScatterStyle::ssDisc, 7)
                                                      : QCPScatterStyle(QCPScatterStyle::ssNone));
    }
    if (g < graphs.ErrorBars.size())
      SetErrorBars(*graphs.ErrorBars[g], group.Points, group.Intervals);
    if (g == 0) graph->setName(series.Name());
  }
}

void ChartPlot::ListDrawnSeries(const std::vector<const ChartSeries*>& series) {
  QCPLegend& legend = *Widget->legend;
  legend.clearItems();
  if (!LegendVisible) return;
  const QCPRange x = Widget->xAxis->range();
  const bool logarithmic = Widget->yAxis->scaleType() == QCPAxis::stLogarithmic;
  for (std::size_t s = 0; s < series.size(); ++s) {
    // The list must hold the chart's point series in the order of PointSeries, as both are read by
    // the same index.
    const PointGraphs& graphs = PointSeries[s];
    if (graphs.ByColour.empty()) continue;
    if (ShowsAnyPoint(series[s]->Points(), {x.lower, x.upper}, logarithmic)) {
      graphs.ByColour.front().second->addToLegend(&legend);
    }
  }
}

void ChartPlot::ShowEdgeNotes(const std::vector<const ChartSeries*>& series) {
  for (QCPItemText* note : EdgeNotes) Widget->removeItem(note);
  EdgeNotes.clear();
  const QCPRange x = Widget->xAxis->range();
  const QCPAxis& yAxis = *Widget->yAxis;
  const bool logarithmic = yAxis.scaleType() == QCPAxis::stLogarithmic;
  const auto scaled = [logarithmic](double value) {
    return logarithmic ? std::log10(value) : value;
  };
  const double bottom = scaled(yAxis.range().lower);
  const double top = scaled(yAxis.range().upper);
  for (const ChartSeries* each : series) {
    if (each->BeyondRangeLabel().isEmpty()) continue;
    for (const ChartPoint& point : each->Points()) {
      const bool high = point.X > x.upper;
      if (!high && point.X >= x.lower) continue;
      // A bar's arrow points from the middle of its height, another point's from its own.
      const double y = each->Kind() == SeriesKind::Bar && !logarithmic ? point.Y / 2 : point.Y;
      // The height is a fraction of the axis, 0 at the bottom. On a linear axis from 0 to 10 a bar
      // of 8 is noted at y = 4, so 0.4. A value that has no place on the axis, such as zero on a
      // logarithmic one, gets the middle.
      double height = std::isfinite(y) && (!logarithmic || y > 0) && top > bottom
                          ? (scaled(y) - bottom) / (top - bottom)
                          : 0.5;
      height = std::clamp(height, 0.0, 1.0);
      // Two decimals are enough to read a threshold off; no zeros trail the value.
      const QString value = Widget->locale().toString(std::round(point.X * 100) / 100, 'g', 15);
      auto* note = new QCPItemText(Widget);
      note->setLayer(QStringLiteral("legend"));  // above every series
      note->setText(
          high ? each->BeyondRangeLabel() + QLatin1Char(' ') + value + QStringLiteral(" \u2192")
               : QStringLiteral("\u2190 ") + each->BeyondRangeLabel() + QLatin1Char(' ') + value);
      note->position->setType(QCPItemPosition::ptAxisRectRatio);
      // The ratio counts downwards from the top of the axis rectangle, so a height of 0.4 becomes
      // 0.6.
      note->position->setCoords(high ? 1 : 0, 1 - height);
      // Standing above its height in the lower half of the plot, hanging below it in the upper.
      note->setPositionAlignment((high ? Qt::AlignRight : Qt::AlignLeft) |
                                 (height < 0.5 ? Qt::AlignBottom : Qt::AlignTop));
      note->setColor(QColor::fromRgb(point.Colour));
      note->setBrush(QColor(255, 255, 255, 200));
      note->setPadding(QMargins(3, 1, 3, 1));
      QFont font = note->font();
      font.setPixelSize(10);
      font.setBold(true);
      note->setFont(font);
      EdgeNotes.push_back(note);
    }
  }
}

void ChartPlot::FlowLegend(int width) {
  QCPLegend& legend = *Widget->legend;
  // The grid's cells in their current order; a wrapped grid leaves empty cells after the last.
  std::vector<int> itemWidths;
  for (int i = 0; i < legend.elementCount(); ++i) {
    if (const QCPAbstractLegendItem* item = legend.item(i)) {
      itemWidths.push_back(item->minimumOuterSizeHint().width());
    }
  }
  const int count = static_cast<int>(itemWidths.size());
  const int room = width - legend.margins().left() - legend.margins().right();
  // Tries the most columns first and takes the first count that fits. Items 50, 80 and 60 wide
  // with spacing 5 need 200 in three columns; in two, the first is max(50, 60) = 60 and the second
  // 80, so 145.
  for (int columns = std::max(count, 1); columns >= 1; --columns) {
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int i = 0; i < count; ++i) {
      int& column = widths[static_cast<std::size_t>(i % columns)];
      column = std::max(column, itemWidths[static_cast<std::size_t>(i)]);
    }
    int needed = (columns - 1) * legend.columnSpacing();
    for (const int column : widths) needed += column;
    // A single column is taken even when it is too wide, so the loop ends with an arrangement in
    // every case, also for an empty legend.
    if (needed <= room || columns == 1) {
      legend.setWrap(columns);
      legend.setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
      return;
    }
  }
}

// Impulses are drawn with flat caps, so a wide bar does not reach beyond its value.
void ChartPlot::SizeSolidBars() {
  for (PointGraphs& series : PointSeries) {
    if (series.SolidStep <= 0) continue;
    // The distance between two positions turns the step into pixels; the absolute value covers a
    // reversed axis.
    const double step =
        std::abs(Widget->xAxis->coordToPixel(series.SolidStep) - Widget->xAxis->coordToPixel(0));
    // A step of 2.3 pixels gives a pen of 3, so that rounding leaves no gap between neighbouring
    // bars.
    const int width = std::max(series.PenWidth, static_cast<int>(std::ceil(step)));
    for (auto* graphs : {&series.ByColour, &series.Hatches}) {
      for (auto& [colour, graph] : *graphs) {
        if (graph->pen().width() == width) continue;
        QPen pen = graph->pen();
        pen.setWidth(width);
        graph->setPen(pen);
      }
    }
  }
}

}  // namespace trelvane
