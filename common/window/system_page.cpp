/*
 * Builds the widgets of a system page, draws one analysis into the density chart and shows a
 * finished threshold sweep. The Make functions create the widgets under a given group and hand
 * back pointers, which the drawing functions then fill. The density path refills its four series
 * from a DensityDrawing at each call, while the sweep path is split in two: ClearSweep empties the
 * panel before the sweep, and ShowSweep appends the results after it. Nothing is computed here
 * about the pulses themselves; densities, region runs and sweep values arrive ready.
 */
#include "common/window/system_page.h"

#include "common/ui/chart_export.h"
#include "common/ui/csv_export.h"
#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace trelvane {

namespace {

// Without a default label, a compiler can warn when an enumerator is added but not handled. The
// black after the switch serves values outside the three cases.
QColor RegionQColor(RegionColour colour) {
  switch (colour) {
    case RegionColour::Green:
      return kClGreen;
    case RegionColour::Gray:
      return kClGray;
    case RegionColour::Red:
      return kClRed;
  }
  return kClBlack;
}

}  // namespace

std::vector<QLabel*> MakeResultLabels(QWidget* group, std::span<const char* const> names) {
  constexpr int kTop = 8;
  constexpr int kPitch = 17;
  std::vector<QLabel*> labels;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With a pitch of 17 and a height of 13, neighbours are 4 pixels apart: the tops run 8, 25, 42
    // and so on. The returned labels keep the order of the names.
    const QRect place(3, kTop + kPitch * static_cast<int>(i), 300, 13);
    QLabel* label = MakeValueLabel(group, names[i], QString(), place);
    if (i + 1 == names.size()) SetBackground(label, kClBlack, kClWhite);
    labels.push_back(label);
  }
  return labels;
}

DensityChart MakeDensityChart(QWidget* group, QRect place) {
  DensityChart chart;
  chart.Chart2 = new Chart(group);
  chart.Chart2->setObjectName(QStringLiteral("Chart2"));
  chart.Chart2->setGeometry(place);
  chart.Chart2->SetTitle(QStringLiteral("P . D . F"));
  chart.Chart2->SetBackground(kClSilver, kClSilver);
  // Only the minimum is fixed here; DrawDensityChart sets the maximum from the data.
  chart.Chart2->LeftAxis().SetMinimum(0);
  // The range -1..1 is what ZoomDensityChart gives at position 1, where the zoom bar starts.
  chart.Chart2->BottomAxis().SetMinimum(-1);
  chart.Chart2->BottomAxis().SetMaximum(1);
  chart.Series3 = chart.Chart2->AddSeries(SeriesKind::FastLine, kClRed, 2,
                                          QStringLiteral("Density of the lower pulse"));
  chart.Series4 = chart.Chart2->AddSeries(SeriesKind::FastLine, kClGreen, 2,
                                          QStringLiteral("Density of the upper pulse"));
  chart.Series5 =
      chart.Chart2->AddSeries(SeriesKind::Bar, kClGray, 2, QStringLiteral("Decision regions"));
  chart.Series1 =
      chart.Chart2->AddSeries(SeriesKind::Bar, kClBlack, 2, QStringLiteral("Thresholds"));

  // The bar is a child of the chart, not of the group, so its geometry is relative to the chart
  // and it moves along with it.
  chart.TrackBarChartLeftAxisMax = new TrackBar(chart.Chart2, 1, 100, 1);
  chart.TrackBarChartLeftAxisMax->setObjectName(QStringLiteral("TrackBarChartLeftAxisMax"));
  chart.TrackBarChartLeftAxisMax->setAccessibleName(QStringLiteral("Zoom"));
  chart.TrackBarChartLeftAxisMax->setGeometry(77, 186, 567, 14);
  chart.TrackBarChartLeftAxisMax->setPageStep(2);
  chart.TrackBarChartLeftAxisMax->setTickPosition(QSlider::NoTicks);
  return chart;
}

void DrawDensityChart(const DensityChart& chart, const DensityDrawing& drawing) {
  chart.Series1->Clear();
  chart.Series5->Clear();
  chart.Series3->Clear();
  chart.Series4->Clear();
  // The extra 0.01 leaves room above the markers, which reach exactly maxDistrValue, and keeps the
  // range from collapsing onto the minimum 0 when that value is 0.
  chart.Chart2->LeftAxis().SetMaximum(drawing.maxDistrValue + 0.01);
  for (const double x : drawing.markers)
    chart.Series1->AddPoint(x, drawing.maxDistrValue, kClBlack);
  for (int j = -kGridLastStep; j <= kGridLastStep; ++j) {
    const double x = GridX(j);
    // Steps run on both sides of zero while the grids are indexed from 0, so step 0 lies at
    // kGridCentre. Both grid pointers must be set before the call.
    const auto i = static_cast<std::size_t>(j + kGridCentre);
    chart.Series3->AddPoint(x, (*drawing.lower)[i], chart.Series3->SeriesColor());
    chart.Series4->AddPoint(x, (*drawing.upper)[i], chart.Series4->SeriesColor());
  }
  for (const RegionRun& run : drawing.runs) {
    const QColor colour = RegionQColor(run.colour);
    // Both ends belong to the run: steps 3 to 5 give three bars, and a run whose fromStep exceeds
    // its toStep gives none. Heights come from the run's own source grid, so each run can follow a
    // different density.
    for (int j = run.fromStep; j <= run.toStep; ++j) {
      chart.Series5->AddPoint(GridX(j), (*run.source)[static_cast<std::size_t>(j + kGridCentre)],
                              colour);
    }
  }
}

// Shrinking from -15..15 to position 2 sets the maximum to 2, still above -15, and then the
// minimum to -2. Setting the minimum first would fail when growing from nothing less than it, but
// the maximum must lead to match SetSystemDefaults.
void ZoomDensityChart(Chart& chart, int position) {
  chart.BottomAxis().SetMaximum(position);
  chart.BottomAxis().SetMinimum(-position);
}

SweepPanel MakeSweepPanel(QWidget* group, int chartWidth, int chartHeight, QRect listPlace,
                          QPoint minLabelPlace) {
  SweepPanel panel;
  panel.Chart1 = new Chart(group);
  panel.Chart1->setObjectName(QStringLiteral("Chart1"));
  panel.Chart1->setGeometry(2, 15, chartWidth, chartHeight);
  panel.Chart1->SetAxisTitles(QStringLiteral("F(G1)"), QStringLiteral("G1"));
  panel.Chart1->SetGridVisible(false);
  panel.Chart1->LeftAxis().SetMinimum(0);
  panel.Chart1->LeftAxis().SetMaximum(521);
  panel.Chart1->BottomAxis().SetAutomatic(true);
  panel.Series2 = panel.Chart1->AddSeries(SeriesKind::Bar, kClBlue, 2, QStringLiteral("F(G1)"));

  panel.ListBox1 = new QListWidget(group);
  panel.ListBox1->setObjectName(QStringLiteral("ListBox1"));
  panel.ListBox1->setGeometry(listPlace);
  panel.ListBox1->setUniformItemSizes(true);
  // The list's lines are rounded to 15 digits; the bars hold the sweep's exact numbers.
  AddSaveAsCsvAction(*panel.ListBox1, QString::fromLatin1(kSaveAsCsvText), QStringLiteral("F(G1)"),
                     [series = panel.Series2] {
                       // The points are read when this function is called, so the table holds the
                       // bars of that moment. The captured pointer requires the series to live as
                       // long as the action.
                       return PointsCsvTable(series->Points(), QStringLiteral("G1"),
                                             QStringLiteral("F(G1)"));
                     });

  panel.LabelMinValue = MakeLabel(group, "LabelMinValue", QStringLiteral("Min Value = -"),
                                  minLabelPlace.x(), minLabelPlace.y());
  return panel;
}

// Needed before each ShowSweep, which only appends: without it the old lines and bars would remain
// beside the new ones. The minimum label and the axis maximum keep their old values until
// ShowSweep runs.
void ClearSweep(const SweepPanel& panel) {
  panel.ListBox1->clear();
  panel.Series2->Clear();
}

void ShowSweep(const SweepPanel& panel, std::span<const double> values,
               std::span<const double> thresholds) {
  // The values must not be empty, as both iterators are dereferenced, and thresholds must be at
  // least as long. For values 0.4, 0.1, 0.1, 0.3 at thresholds -1, 0, 1, 2 the axis maximum
  // becomes 0.5 and the label names 0.1 at threshold 0.
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double min = *lowest;
  panel.Chart1->LeftAxis().SetMaximum(*highest + min);

  QStringList lines;
  lines.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    lines.append(FloatToStr(values[i]) + QStringLiteral(" | ") + FloatToStr(thresholds[i]));
    panel.Series2->AddPoint(thresholds[i], values[i], panel.Series2->SeriesColor());
  }
  // The lines are gathered first and added in one call, so the list is not updated once per
  // threshold.
  panel.ListBox1->addItems(lines);

  // minmax_element finds the first of equal minima: the lowest threshold.
  const auto first = static_cast<std::size_t>(lowest - values.begin());
  panel.LabelMinValue->setText(QStringLiteral("Min Value = ") + FloatToStr(min) +
                               QStringLiteral(" (") + FloatToStr(thresholds[first]) +
                               QStringLiteral(")"));
  // The label is placed by hand, so it must be resized to its text; the result is longer than the
  // placeholder and would otherwise be cut off.
  panel.LabelMinValue->adjustSize();
}

}  // namespace trelvane
