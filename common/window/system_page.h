#pragma once

#include "common/core/pdf_grid.h"
#include "common/ui/chart.h"
#include "common/ui/track_bar.h"
#include "common/ui/widgets.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class QGroupBox;
class QPushButton;

// Building blocks that both exercise windows' "System" pages share: the look of every piece
// and the steps of drawing and sweeping that do not depend on the kind of pulses.
namespace trelvane {

// Result labels stacked at x = 3 in their group, each 300 x 13, white background; the last one
// (the total error probability) white on black.
std::vector<QLabel*> MakeResultLabels(QWidget* group, std::span<const char* const> names);

// The density chart with its four series in drawing order and the zoom bar lying on it.
struct DensityChart {
  Chart* Chart2 = nullptr;
  ChartSeries* Series3 = nullptr;  // density of the pulse with the lower amplitude, red line
  ChartSeries* Series4 = nullptr;  // density of the other pulse, green line
  ChartSeries* Series5 = nullptr;  // decision-region bars, per-point colours
  ChartSeries* Series1 = nullptr;  // threshold markers, black bars
  TrackBar* TrackBarChartLeftAxisMax = nullptr;  // zoom, 1 to 100
};
DensityChart MakeDensityChart(QWidget* group, QRect place);

// The marker heights and places, the densities and the coloured region runs of one analysis.
struct DensityDrawing {
  const PdfGrid* lower = nullptr;  // drawn into Series3
  const PdfGrid* upper = nullptr;  // drawn into Series4
  std::span<const RegionRun> runs;
  std::span<const double> markers;  // x of each threshold marker
  double maxDistrValue = 0;
};
// Clears and refills the four series in the order the windows draw them, and sets the left
// axis' maximum to maxDistrValue + 0.01.
void DrawDensityChart(const DensityChart& chart, const DensityDrawing& drawing);

// The zoom bar's handler: shows x from -position to +position. The maximum is set first, so
// that a symmetric range of half-width at least 1 never crosses itself.
void ZoomDensityChart(Chart& chart, int position);

// The F(G1) panel: its chart with one blue bar series, the list and the minimum label.
struct SweepPanel {
  Chart* Chart1 = nullptr;
  ChartSeries* Series2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* LabelMinValue = nullptr;
};
SweepPanel MakeSweepPanel(QWidget* group, int chartWidth, int chartHeight, QRect listPlace,
                          QPoint minLabelPlace);

// Empties the list and the bars.
void ClearSweep(const SweepPanel& panel);
// Shows a finished sweep: the chart's left-axis maximum at max + min, one list line
// "<value> | <threshold>" and one bar per threshold, and "Min Value = <min> (<threshold>)" with
// the lowest threshold among equal minima. thresholds[i] belongs to values[i].
void ShowSweep(const SweepPanel& panel, std::span<const double> values,
               std::span<const double> thresholds);

}  // namespace trelvane
