// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "System" page both exercise windows share: its controls, the value bars' handlers, the
// density chart's drawing and the threshold sweep.
#include "common/core/threshold_sweep.h"
#include "common/ui/chart_export.h"
#include "common/ui/csv_export.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "common/window/exercise_window.h"
#include "common/window/region_look.h"

#include <QGroupBox>

#include <algorithm>
#include <cmath>

namespace trelvane {

namespace {

// The density chart in words: where the thresholds stand and the error probability they give,
// which the picture shows as black lines and coloured areas.
QString DescribeDensities(const ChartSeries& thresholds, double pe, double peak) {
  // The points are copied out and sorted because they stand in the order the markers were added,
  // while the text should read from left to right: markers at 1 and then -1 give "Thresholds at -1
  // and 1".
  std::vector<double> positions;
  for (const ChartPoint& point : thresholds.Points()) positions.push_back(point.X);
  std::sort(positions.begin(), positions.end());
  QStringList where;
  for (const double x : positions) where.append(FloatToStr(x));
  return QStringLiteral("%1 %2; Pe = %3; peak density %4")
      .arg(positions.size() == 1 ? QStringLiteral("Threshold at") : QStringLiteral("Thresholds at"),
           where.join(QStringLiteral(" and ")), FloatToStr(pe), FloatToStr(peak));
}

}  // namespace

// Needs TabSheet1, look_ and shownPalette_ to be set beforehand. The values shown here are only
// starting points: SetSystemDefaults later moves the bars, widens the density chart's axis and
// makes the first calculation.
void ExerciseWindow::BuildSystemPage() {
  GroupBox1 =
      MakeGroupBox(TabSheet1, "GroupBox1", QStringLiteral("Distribution Options"), look_.GroupBox1);

  Chart2 = MakeExportableChart(GroupBox1);
  Chart2->setObjectName(QStringLiteral("Chart2"));
  Chart2->setGeometry(2, 15, 659, 210);
  Chart2->SetTitle(QStringLiteral("P . D . F"));
  // The colours must come from shownPalette_ and not straight from the active palette:
  // ApplyActivePalette compares against this pointer and works out the region bars' colour changes
  // from it, so the two have to agree from the start.
  const ChartPalette& palette = *shownPalette_;
  Chart2->SetBackground(palette.DensityBackground, palette.DensityBackground);
  // The left maximum is left open here because DrawDensities sets it from the peak at each
  // drawing.
  Chart2->LeftAxis().SetMinimum(0);
  Chart2->BottomAxis().SetMinimum(-1);
  Chart2->BottomAxis().SetMaximum(1);
  // Drawn in this order: the densities under the region bars, the markers on top.
  Series3 = Chart2->AddSeries(SeriesKind::FastLine, palette.LowerPulse, 2,
                              QStringLiteral("Density of the lower pulse"));
  Series4 = Chart2->AddSeries(SeriesKind::FastLine, palette.UpperPulse, 2,
                              QStringLiteral("Density of the upper pulse"));
  // This colour is only the series' own. DrawDensities gives every bar the colour of its region,
  // point by point.
  Series5 = Chart2->AddSeries(SeriesKind::Bar, palette.Regions.SendAgainZone, 2,
                              QStringLiteral("Decision regions"));
  // The region bars stand one grid step apart: as wide as a step, a region is solid at any zoom.
  Series5->SetSolidBarStep(GridX(1));
  Series5->SetHatches(HatchesOfRegions(palette));
  Series1 = Chart2->AddSeries(SeriesKind::Bar, palette.Threshold, 2, QStringLiteral("Thresholds"));
  // The describer reads Series1, Pe and MaxDistrValue when it is called, not now, so its text
  // follows the latest calculation without being set again.
  Chart2->SetDescriber([this] { return DescribeDensities(*Series1, Pe, MaxDistrValue); });

  TrackBarChartLeftAxisMax = new TrackBar(Chart2, 1, 100, 1);
  TrackBarChartLeftAxisMax->setObjectName(QStringLiteral("TrackBarChartLeftAxisMax"));
  TrackBarChartLeftAxisMax->setAccessibleName(QStringLiteral("Zoom"));
  TrackBarChartLeftAxisMax->setGeometry(77, 186, 567, 14);
  TrackBarChartLeftAxisMax->setPageStep(2);
  TrackBarChartLeftAxisMax->setTickPosition(QSlider::NoTicks);

  // The design positions of Mean (200) and G1 (10) and their captions are the same in both
  // windows; creation moves the bars to the window's own defaults.
  TrackBarPith = MakeValueBar(GroupBox1, "TrackBarPith", QStringLiteral("P(1)/P(2)"),
                              QRect(327, 230, 188, 30), 0, 100, 50);
  LabelPith = MakeValueLabel(GroupBox1, "LabelPith", QStringLiteral("P(1) = 0,5 , P(2) = 0,5"),
                             QRect(532, 238, 122, 13));
  TrackBarMean = MakeValueBar(GroupBox1, "TrackBarMean", QStringLiteral("Mean"),
                              QRect(327, 262, 235, 30), 0, 3000, 200);
  LabelMean =
      MakeValueLabel(GroupBox1, "LabelMean", QStringLiteral("Mean = 2"), QRect(575, 270, 79, 13));
  TrackBarStd = MakeValueBar(GroupBox1, "TrackBarStd", QStringLiteral("Std"),
                             QRect(328, 294, 235, 30), 50, 1500, 141);
  LabelStd =
      MakeValueLabel(GroupBox1, "LabelStd", QStringLiteral("Std = 1,41"), QRect(575, 302, 79, 13));
  // The bar counts tenths, so 300 is a threshold of 30; the lower end comes from look_ and is in
  // tenths too.
  TrackBarG1 = MakeValueBar(GroupBox1, "TrackBarG1", QStringLiteral("G1"), QRect(328, 326, 235, 30),
                            look_.G1Minimum, 300, 10);
  LabelG1 = MakeValueLabel(GroupBox1, "LabelG1", QStringLiteral("G1 = 1"), QRect(575, 334, 79, 13));
  // A screen reader hears each bar in its label's units: the handlers below divide alike.
  TrackBarPith->ShowValueAs(QStringLiteral("P(1)"), 100);
  TrackBarMean->ShowValueAs(QStringLiteral("Mean"), 100);
  TrackBarStd->ShowValueAs(QStringLiteral("Std"), 100);
  TrackBarG1->ShowValueAs(QStringLiteral("G1"), 10);

  GroupBox2 =
      MakeGroupBox(GroupBox1, "GroupBox2", QString(), QRect(8, 230, 309, look_.GroupBox2Height));

  GroupBox3 = MakeGroupBox(TabSheet1, "GroupBox3", QStringLiteral("Pe Error"), look_.GroupBox3);
  Chart1 = MakeExportableChart(GroupBox3);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  // The 17 is the 15 pixels above the chart plus 2 below it: in a group 200 high the chart is 183
  // high and ends at 198.
  Chart1->setGeometry(2, 15, look_.Chart1Width, look_.GroupBox3.height() - 17);
  Chart1->SetAxisTitles(QStringLiteral("F(G1)"), QStringLiteral("G1"));
  Chart1->SetGridVisible(false);
  Chart1->LeftAxis().SetMinimum(0);
  // A placeholder scale for the empty chart; PeBtnClick replaces it with one fitted to the sweep.
  Chart1->LeftAxis().SetMaximum(521);
  Chart1->BottomAxis().SetAutomatic(true);
  Series2 = Chart1->AddSeries(SeriesKind::Bar, palette.Sweep, 2, QStringLiteral("F(G1)"));

  ListBox1 = new QListWidget(GroupBox3);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(382, 12, 185, look_.ListBox1Height);
  ListBox1->setUniformItemSizes(true);
  // The list's lines are rounded to 15 digits; the bars hold the sweep's exact numbers.
  AddSaveAsCsvAction(
      *ListBox1, QString::fromLatin1(kSaveAsCsvText), QStringLiteral("F(G1)"), [series = Series2] {
        // The pointer is captured by value, so Series2 must already exist when the action is
        // added. Its points are read when the table is asked for, which makes the export follow
        // the last sweep.
        return PointsCsvTable(series->Points(), QStringLiteral("G1"), QStringLiteral("F(G1)"));
      });
  LabelMinValue = MakeLabel(GroupBox3, "LabelMinValue", QStringLiteral("Min Value = -"), 384,
                            look_.MinValueTop);
  LabelMinValue->setToolTip(
      FormulaTip(QStringLiteral("min of F(G1) = Pe(G1) over the swept G1, in steps of 0.1 (the "
                                "lowest G1 where several tie)"),
                 QStringLiteral("The lowest Pe of the sweep and, in brackets, its threshold")));

  const QSize buttonSize(86, 25);
  PeBtn = MakeButton(TabSheet1, "PeBtn", QStringLiteral("Calculate F(G1)"),
                     QRect(look_.PeBtn, buttonSize));
  ResetBtn = MakeButton(TabSheet1, "ResetBtn", QStringLiteral("Reset"),
                        QRect(look_.PeBtn + QPoint(0, 32), buttonSize));
}

// Stacks one label per name in GroupBox2, so BuildSystemPage must have run. Label i starts at 8 +
// 17 * i, the third one at 42. The returned order is that of the names, and the name of the total
// has to come last to get its highlight.
std::vector<QLabel*> ExerciseWindow::AddResultLabels(std::span<const char* const> names) {
  constexpr int kTop = 8;
  constexpr int kPitch = 17;
  std::vector<QLabel*> labels;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QRect place(3, kTop + kPitch * static_cast<int>(i), 300, 13);
    QLabel* label = MakeValueLabel(GroupBox2, names[i], QString(), place);
    // The total error probability, last, stands out white on black.
    if (i + 1 == names.size()) SetBackground(label, kClBlack, kClWhite);
    labels.push_back(label);
  }
  return labels;
}

void ExerciseWindow::SetSystemDefaults() {
  PageControl1->setCurrentWidget(TabSheet1);
  LabelMinValue->setText(QStringLiteral("Min Value = -"));
  LabelMinValue->adjustSize();

  // The fields are set before the bars so that a handler run by a moving bar finds a whole set of
  // defaults: TrackBarMeanChange, for one, calculates with Std as well as Mean.
  Mean = look_.DefaultMean;
  Std = 1.41;
  P1 = 0.5;
  P2 = 0.5;
  G1 = look_.DefaultG1;

  // Rounded, not cut off, because the product can land just under a whole number: 0.29 * 100 is
  // 28.999999999999996, which a plain cast would turn into 28.
  TrackBarG1->SetPosition(static_cast<int>(std::lround(look_.DefaultG1 * 10)));
  TrackBarStd->SetPosition(141);
  TrackBarMean->SetPosition(static_cast<int>(std::lround(look_.DefaultMean * 100)));
  TrackBarPith->SetPosition(50);
  // Has to match the range of -15 to 15 given to the bottom axis below, or the zoom bar and the
  // chart would disagree.
  TrackBarChartLeftAxisMax->SetPosition(15);

  // The maximum first: the zoom bar leaves a symmetric range of half-width at least 1.
  Chart2->BottomAxis().SetMaximum(15);
  Chart2->BottomAxis().SetMinimum(-15);
  CalculateErrors(true, Mean, Std);
}

// Position 141 gives 1.41. The bar starts at 50, so Std never comes below 0.5 from here and the
// deviation cannot be zero.
void ExerciseWindow::TrackBarStdChange() {
  Std = TrackBarStd->Position() / 100.0;
  CalculateErrors(true, Mean, Std);
  LabelStd->setText(QStringLiteral("Std = ") + FloatToStr(Std));
  RefreshShownPage();
}

// The bar's range of 0 to 3000 gives means from 0 to 30; zero is a valid position.
void ExerciseWindow::TrackBarMeanChange() {
  Mean = TrackBarMean->Position() / 100.0;
  CalculateErrors(true, Mean, Std);
  LabelMean->setText(QStringLiteral("Mean = ") + FloatToStr(Mean));
  RefreshShownPage();
}

// Also called by PeBtnClick to bring the page back to the bar's threshold after a sweep, so it
// must go on reading the bar and not rely on the G1 it finds.
void ExerciseWindow::TrackBarG1Change() {
  G1 = TrackBarG1->Position() / 10.0;
  LabelG1->setText(QStringLiteral("G1 = ") + FloatToStr(G1));
  CalculateErrors(true, Mean, Std);
  RefreshShownPage();
}

void ExerciseWindow::TrackBarPithChange() {
  P1 = TrackBarPith->Position() / 100.0;
  // Derived, so that the two priors always add up to 1: position 30 gives 0.3 and 0.7.
  P2 = 1 - P1;
  LabelPith->setText(QStringLiteral("P(1) = ") + FloatToStr(P1) + QStringLiteral(" , P(2) = ") +
                     FloatToStr(P2));
  RefreshShownPage();
  // A receiver that does not weigh the priors gives the same densities and Pe for any of them, so
  // the recalculation is skipped.
  if (receiver_->WeighsPriors()) CalculateErrors(true, Mean, Std);
}

// Sets the half-width of the horizontal axis: position 15 shows -15 to 15, and position 1 shows -1
// to 1. The vertical axis is not touched here.
void ExerciseWindow::TrackBarChartLeftAxisMaxChange() {
  // The maximum first, so that a symmetric range of half-width at least 1 never crosses itself.
  const int position = TrackBarChartLeftAxisMax->Position();
  Chart2->BottomAxis().SetMaximum(position);
  Chart2->BottomAxis().SetMinimum(-position);
}

// Redraws the whole chart from grids already calculated. MaxDistrValue must hold the peak of these
// densities before the call, since both the axis and the markers take their height from it.
void ExerciseWindow::DrawDensities(const PdfGrid& lower, const PdfGrid& upper,
                                   std::span<const RegionRun> runs,
                                   std::span<const double> markers) {
  Series1->Clear();
  Series5->Clear();
  Series3->Clear();
  Series4->Clear();
  // The extra 0.01 keeps the peak off the upper edge: a peak of 0.4 gives an axis up to 0.41.
  Chart2->LeftAxis().SetMaximum(MaxDistrValue + 0.01);
  for (const double x : markers) Series1->AddPoint(x, MaxDistrValue, Series1->SeriesColor());
  for (int j = -kGridLastStep; j <= kGridLastStep; ++j) {
    const double x = GridX(j);
    const auto i = static_cast<std::size_t>(j + kGridCentre);
    // Steps run from negative to positive around zero, while the grids are indexed from 0: step 0
    // is element kGridCentre. The offset is added before the cast to an unsigned type, so a
    // negative step never wraps round.
    Series3->AddPoint(x, lower[i], Series3->SeriesColor());
    Series4->AddPoint(x, upper[i], Series4->SeriesColor());
  }
  for (const RegionRun& run : runs) {
    const QColor colour = RegionColour(*shownPalette_, run.Kind);
    // Both ends of a run are included, so a run with FromStep equal to ToStep still gets one bar.
    // The height comes from the grid the run points to, which makes the region fill the area under
    // that density.
    for (int j = run.FromStep; j <= run.ToStep; ++j) {
      Series5->AddPoint(GridX(j), (*run.Source)[static_cast<std::size_t>(j + kGridCentre)], colour);
    }
  }
}

void ExerciseWindow::PeBtnClick() {
  ListBox1->clear();
  Series2->Clear();
  // One analysis without drawing per threshold: the result labels follow every step.
  const ThresholdSweep sweep =
      SweepThresholds(look_.FirstSweepStep, look_.LastSweepStep, [this](double g1) {
        // CalculateErrors takes the threshold from the G1 field and leaves its result in Pe, so
        // the sweep works by overwriting both. The bar itself does not move.
        G1 = g1;
        CalculateErrors(false, Mean, Std);
        return Pe;
      });
  const std::vector<double>& FG1Values = sweep.Values;
  const std::vector<double>& thresholds = sweep.Thresholds;

  const ThresholdPe lowest = LowestOfSweep(FG1Values, thresholds);
  // Dereferences the largest element, so the look's sweep steps must yield at least one threshold.
  // Adding the lowest value leaves room above the tallest bar: values from 0.1 to 0.5 give an axis
  // up to 0.6.
  Chart1->LeftAxis().SetMaximum(*std::max_element(FG1Values.begin(), FG1Values.end()) + lowest.Pe);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(FG1Values.size()));
  for (std::size_t i = 0; i < FG1Values.size(); ++i) {
    lines.append(FloatToStr(FG1Values[i]) + QStringLiteral(" | ") + FloatToStr(thresholds[i]));
    Series2->AddPoint(thresholds[i], FG1Values[i], Series2->SeriesColor());
  }
  ListBox1->addItems(lines);
  LabelMinValue->setText(QStringLiteral("Min Value = ") + FloatToStr(lowest.Pe) +
                         QStringLiteral(" (") + FloatToStr(lowest.Threshold) + QStringLiteral(")"));
  LabelMinValue->adjustSize();

  // The sweep leaves G1 and Pe at its last threshold. The bar still holds the user's own, and the
  // handler recalculates from it with drawing, so that labels, chart and Pe belong together again.
  G1 = TrackBarG1->Position() / 10.0;
  TrackBarG1Change();
}

void ExerciseWindow::ResetBtnClick() {
  FormCreate();
  // SetSystemDefaults puts back only the "Min Value" label of the sweep's results, so its bars and
  // list lines are cleared here.
  Series2->Clear();
  ListBox1->clear();
}

}  // namespace trelvane
