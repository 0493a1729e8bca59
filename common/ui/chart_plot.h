// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/chart_series.h"
#include "common/ui/plot_library.h"
#include "common/ui/sample_bars_plottable.h"

#include <QColor>
#include <QSize>

#include <utility>
#include <vector>

namespace trelvane {

// The plot library's side of a chart (chart.h): the plot widget and the graphs of every series.
// One layer per series, so series draw in the order they were added even when a series gains a
// graph for a new colour later.
struct ChartPlot {
  struct PointGraphs {
    SeriesKind Kind;
    int PenWidth;
    QCPLayer* Layer;
    std::vector<std::pair<QRgb, QCPGraph*>> ByColour;
    // The error bars of a Marker series, one plottable per graph, in the order of ByColour.
    std::vector<QCPErrorBars*> ErrorBars;
    // The hatching over the bars of a colour: a graph sharing the data of that colour's graph,
    // drawn above it with a patterned pen. Hidden while its colour is not hatched.
    std::vector<std::pair<QRgb, QCPGraph*>> Hatches;
    bool Dirty = true;
    double SolidStep = 0;  // the series' SolidBarStep as of the last synchronisation
  };

  QCustomPlot* Widget = nullptr;
  QCPTextElement* Title = nullptr;
  // The colours Chart::SetBackground gave, kept for a copy of the chart; invalid until then.
  QColor ChartColour;
  QColor WallColour;
  bool LegendVisible = false;
  Qt::Alignment LegendCorner = Qt::AlignTop | Qt::AlignRight;
  bool LegendAbove = false;  // see Chart::SetLegendAbovePlot
  std::vector<PointGraphs> PointSeries;
  std::vector<SampleBarsPlottable*> SampleSeries;
  // The arrows at the plot area's ends for points beyond the bottom axis' range, remade at every
  // synchronisation.
  std::vector<QCPItemText*> EdgeNotes;
  bool DecimateSamples = true;  // see Chart::SetSampleDecimationForTesting
  int LayerCount = 0;
  // The viewport size of the last layout, which the tick marks and solid bars were sized for.
  QSize LaidOutSize;
  // Chart::NeededLeftMargin's last answer and what it depended on.
  struct MarginMeasure {
    QCPRange Range;
    QSize Size;
    int Pixels = -1;
  } LastMargin;

  // A new layer above every series' layer so far.
  QCPLayer* NewSeriesLayer();
  // The graph drawing the points of `colour` of a series, made on first use.
  QCPGraph* GraphFor(PointGraphs& series, QRgb colour);
  // Drops every graph of a series and gives it one empty graph of `colour` (its legend entry),
  // to be refilled by ShowPoints.
  void RemakeGraphs(PointGraphs& series, QRgb colour);
  // Refills the graphs of a point series from its points, one graph per colour, and names the
  // series by its first graph. A colour no point uses any more keeps an empty graph. The bars of a
  // hatched colour (ChartSeries::HatchOf) get their hatching.
  void ShowPoints(PointGraphs& graphs, const ChartSeries& series);
  // Hides every hatching shown and returns it, to be shown again.
  std::vector<QCPGraph*> HideHatches();
  // Lists in the legend, in the order they were added, the point series that draw something at
  // the axes' current ranges, each by its first graph.
  void ListDrawnSeries(const std::vector<const ChartSeries*>& series);
  // Shows the points of labelled series (ChartSeries::SetBeyondRangeLabel) that lie beyond the
  // bottom axis' current range as arrows at its ends.
  void ShowEdgeNotes(const std::vector<const ChartSeries*>& series);
  // Arranges the legend above the plot in as many columns as a drawing `width` pixels wide holds.
  void FlowLegend(int width);
  // Solid bars as wide as their step is in pixels (rounded up), never narrower than the pen they
  // were created with.
  void SizeSolidBars();
};

}  // namespace trelvane
