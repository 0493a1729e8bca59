// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart made to show what another shows (Chart::ShowCopyOf), for a chart opened in a window of
// its own that follows the one on its page.
#include "common/ui/chart.h"
#include "common/ui/chart_plot.h"
#include "common/ui/plot_library.h"

namespace trelvane {

namespace {

void CopyAxis(const ChartAxis& source, ChartAxis& copy) {
  if (copy.Logarithmic() != source.Logarithmic()) copy.SetLogarithmic(source.Logarithmic());
  if (copy.Automatic() != source.Automatic()) copy.SetAutomatic(source.Automatic());
  // An automatic axis answers its fitted range, which the copy fits to the same data itself.
  if (source.Automatic()) return;
  if (copy.Minimum() != source.Minimum() || copy.Maximum() != source.Maximum()) {
    copy.SetRange(source.Minimum(), source.Maximum());
  }
}

}  // namespace

void Chart::ShowCopyOf(const Chart& source) {
  const ChartPlot& from = *source.plot_;
  QCustomPlot& plot = *plot_->Widget;
  if (Title() != source.Title() && from.Title != nullptr) SetTitle(source.Title());
  if (plot.yAxis->label() != from.Widget->yAxis->label() ||
      plot.xAxis->label() != from.Widget->xAxis->label()) {
    SetAxisTitles(from.Widget->yAxis->label(), from.Widget->xAxis->label());
  }
  if (from.ChartColour.isValid() &&
      (plot_->ChartColour != from.ChartColour || plot_->WallColour != from.WallColour)) {
    SetBackground(from.ChartColour, from.WallColour);
  }
  const bool grid = from.Widget->xAxis->grid()->visible();
  if (plot.xAxis->grid()->visible() != grid) SetGridVisible(grid);
  // Above the plot first: showing the legend afterwards keeps it there.
  if (from.LegendAbove) SetLegendAbovePlot();
  if (plot_->LegendVisible != from.LegendVisible || plot_->LegendCorner != from.LegendCorner) {
    SetLegendVisible(from.LegendVisible, from.LegendCorner);
  }

  // A chart only ever gains series: those the source gained since the last copy are added here
  // in the order the source added them, both kinds taken together, so that the series of both
  // charts have the same numbers and draw in the same order.
  while (series_.size() + sampleSeries_.size() <
         source.series_.size() + source.sampleSeries_.size()) {
    const int next = static_cast<int>(series_.size() + sampleSeries_.size()) + 1;
    const std::size_t s = series_.size();
    if (s < source.series_.size() && source.series_[s]->Number() == next) {
      const ChartSeries& added = *source.series_[s];
      AddSeries(added.Kind(), added.SeriesColor(), from.PointSeries[s].PenWidth);
    } else {
      AddSampleSeries(source.sampleSeries_[sampleSeries_.size()]->SeriesColor());
    }
  }
  for (std::size_t s = 0; s < source.series_.size(); ++s) {
    series_[s]->ShowSameAs(*source.series_[s]);
  }
  for (std::size_t s = 0; s < source.sampleSeries_.size(); ++s) {
    sampleSeries_[s]->ShowSameAs(*source.sampleSeries_[s]);
  }

  CopyAxis(source.bottomAxis_, bottomAxis_);
  CopyAxis(source.leftAxis_, leftAxis_);
}

}  // namespace trelvane
