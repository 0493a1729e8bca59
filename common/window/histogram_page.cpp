// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/histogram_page.h"

#include "common/ui/exportable_chart.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "common/ui/widgets.h"
#include "common/window/region_look.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace trelvane {

namespace {

constexpr int kMargin = 4;
constexpr int kChartHeight = 400;
// Points of each exact density, and of the region bars under them, across the chart.
constexpr int kCurvePoints = 800;

// The histogram of one level as a step outline: each bin's density from its left edge to its
// right one. The points come in order of x, so the line keeps the steps upright.
void AddSteps(ChartSeries& series, const DecisionHistogram& histogram, int row) {
  // Takes the level's densities once, then adds two points per bin, so neighbouring bins share an
  // x and the outline jumps there. With edges 0, 1, 2 and densities 0.2, 0.3 the points are (0,
  // 0), (0, 0.2), (1, 0.2), (1, 0.3), (2, 0.3), (2, 0).
  const HistogramEdges& edges = histogram.Edges();
  const QColor colour = series.SeriesColor();
  // The zero points here and after the loop bring the outline down to the axis at both ends;
  // without them the first and last bins would have no outer side.
  series.AddPoint(edges.Low, 0, colour);
  const std::vector<double> densities = histogram.Densities(row);
  for (int bin = 0; bin < edges.Bins; ++bin) {
    const double density = densities[static_cast<std::size_t>(bin)];
    series.AddPoint(edges.Edge(bin), density, colour);
    series.AddPoint(edges.Edge(bin + 1), density, colour);
  }
  series.AddPoint(edges.High(), 0, colour);
}

}  // namespace

PearsonTest TestHistogram(const DecisionHistogram& histogram, const HistogramTheory& theory) {
  // Both lists are taken from the same histogram, so observed and expected counts describe the
  // same cells.
  const std::vector<double> observed = histogram.Cells();
  const std::vector<double> expected = ExpectedCells(histogram, theory.Levels);
  return PearsonChiSquare(observed, expected);
}

QString ChiSquareText(const PearsonTest& test) {
  // The two-argument arg() fills both places in one pass, so an inserted number is not searched
  // for place markers. A test without a p-value still gives a full line, with "-" in its place.
  return QStringLiteral("chi-square = %1 , p = %2")
      .arg(ReadableToStr(test.ChiSquare),
           test.PValue ? ReadableToStr(*test.PValue) : QStringLiteral("-"));
}

QString ChiSquareFullText(const PearsonTest& test) {
  return QStringLiteral("chi-square = %1 , p = %2")
      .arg(FloatToStr(test.ChiSquare),
           test.PValue ? FloatToStr(*test.PValue) : QStringLiteral("-"));
}

// The page keeps the palette's address, not a copy, so the palette must live as long as the page
// uses it.
HistogramPage::HistogramPage(int width, const ChartPalette& palette) : palette_(&palette) {
  setObjectName(QStringLiteral("TabSheet5"));
  const int inner = width - 2 * kMargin;

  HistogramChart = MakeExportableChart(this);
  HistogramChart->setObjectName(QStringLiteral("HistogramChart"));
  HistogramChart->setGeometry(kMargin, kMargin, inner, kChartHeight);
  HistogramChart->SetTitle(QStringLiteral("Decision values of the last run"));
  HistogramChart->SetAxisTitles(QStringLiteral("Density"), QStringLiteral("v"));
  HistogramChart->SetBackground(palette.DensityBackground, palette.DensityBackground);
  // Only the density axis finds its own range; Draw sets the range of the v axis for each run.
  HistogramChart->LeftAxis().SetAutomatic(true);
  // Drawn in this order: the shaded regions at the bottom, the thresholds on top.
  RegionSeries = HistogramChart->AddSeries(SeriesKind::Bar, palette.Regions.SendAgainZone, 2,
                                           QStringLiteral("Decision regions"));
  RegionSeries->SetHatches(HatchesOfRegions(palette));
  LowerHistogramSeries = HistogramChart->AddSeries(SeriesKind::FastLine, palette.LowerPulse, 1,
                                                   QStringLiteral("Histogram of the lower pulse"));
  UpperHistogramSeries = HistogramChart->AddSeries(SeriesKind::FastLine, palette.UpperPulse, 1,
                                                   QStringLiteral("Histogram of the upper pulse"));
  LowerDensitySeries =
      HistogramChart->AddSeries(SeriesKind::FastLine, palette.Threshold, 2,
                                QStringLiteral("Exact density of the lower pulse"));
  UpperDensitySeries =
      HistogramChart->AddSeries(SeriesKind::FastLine, palette.Threshold, 2,
                                QStringLiteral("Exact density of the upper pulse"));
  ThresholdSeries = HistogramChart->AddSeries(SeriesKind::Bar, palette.Threshold, 2,
                                              QStringLiteral("Thresholds"));
  // The lambda reads the page's state when it is called, so the description follows ShowRun and
  // ShowNoRun without being set again.
  HistogramChart->SetDescriber([this] { return Describe(); });
  HistogramChart->setToolTip(FormulaTip(
      QStringLiteral(
          "steps: count / (N x bin width) per sent level; curves: P(level) f(v | level), "
          "f normal of mean level + MeanS and deviation StdS / sqrt(Samples / Pulse)"),
      QStringLiteral("The last run's decision values against their exact densities; the areas "
                     "read as shares of all pulses")));

  // Under the chart: the test's result, or before a run the line that says there is none yet.
  LabelNoRun =
      MakeLabel(this, "LabelNoRun", kNoHistogramText, kMargin + 4, kMargin + kChartHeight + 8);
  // Stands at the same place as LabelNoRun, so one of the two must be hidden at any time; ShowRun
  // and ShowNoRun see to that.
  LabelChiSquare = MakeLabel(this, "LabelChiSquare", QStringLiteral("chi-square = - , p = -"),
                             kMargin + 4, kMargin + kChartHeight + 8);
  LabelChiSquare->setToolTip(FormulaTip(
      QStringLiteral("chi-square = sum of (O - E)^2 / E over the bins of both levels, neighbours "
                     "merged until each expects at least 5; p = Q(df / 2, chi-square / 2), df = "
                     "merged bins - 1"),
      QStringLiteral("How likely a run of the exact law deviates from it at least this much")));
  ShowNoRun();
}

void HistogramPage::ShowRun(DecisionHistogram histogram, HistogramTheory theory) {
  // The members are filled first because the test and Draw both read them; the arguments are moved
  // from here and must not be used below.
  histogram_ = std::move(histogram);
  theory_ = std::move(theory);
  test_ = TestHistogram(*histogram_, theory_);
  Draw();
  ShowValueText(*LabelChiSquare, ChiSquareText(*test_), ChiSquareFullText(*test_));
  LabelNoRun->hide();
  LabelChiSquare->show();
}

void HistogramPage::ShowNoRun() {
  // Both optionals are emptied together, since Describe needs both. The old theory_ may stay: Draw
  // reads it only after ShowRun has replaced it.
  histogram_.reset();
  test_.reset();
  for (ChartSeries* series : {RegionSeries, LowerHistogramSeries, UpperHistogramSeries,
                              LowerDensitySeries, UpperDensitySeries, ThresholdSeries}) {
    series->Clear();
  }
  LabelChiSquare->hide();
  LabelNoRun->show();
}

void HistogramPage::Draw() {
  // Draw needs a histogram to be present: it reads the optional without a check, so ShowRun sets
  // it before the call.
  const DecisionHistogram& histogram = *histogram_;
  const HistogramEdges& edges = histogram.Edges();
  // The code below only adds points, so the previous run's must go first.
  for (ChartSeries* series : {RegionSeries, LowerHistogramSeries, UpperHistogramSeries,
                              LowerDensitySeries, UpperDensitySeries, ThresholdSeries}) {
    series->Clear();
  }
  AddSteps(*LowerHistogramSeries, histogram, 0);
  AddSteps(*UpperHistogramSeries, histogram, 1);

  ChartSeries* const densities[2] = {LowerDensitySeries, UpperDensitySeries};
  // The loop takes both ends, so it visits kCurvePoints + 1 places. From -2 to 6 the step is 0.01,
  // with i = 0 at -2 and i = 800 at 6.
  const double step = (edges.High() - edges.Low) / kCurvePoints;
  // One region bar stands at each curve point inside a region, so the series is given the spacing
  // of those points.
  RegionSeries->SetSolidBarStep(step);
  // Collects the highest value of the curves and the bins, which becomes the height of the
  // threshold bars. Curve peaks of 0.31 and 0.28 with a highest bin of 0.35 give 0.35.
  double top = 0;
  for (int i = 0; i <= kCurvePoints; ++i) {
    const double x = edges.Low + step * i;
    for (int row = 0; row < 2; ++row) {
      const double y = WeightedDensity(theory_.Levels[static_cast<std::size_t>(row)], x);
      densities[row]->AddPoint(x, y, densities[row]->SeriesColor());
      top = std::max(top, y);
      for (const HistogramRegion& region : theory_.Regions) {
        // A region shades only under its own level's curve. The bounds are strict, so a point
        // exactly on a threshold between two regions is shaded by neither.
        if (region.Row == row && region.From < x && x < region.To) {
          RegionSeries->AddPoint(x, y, RegionColour(*palette_, region.Kind));
        }
      }
    }
  }
  for (int row = 0; row < 2; ++row) {
    for (const double density : histogram.Densities(row)) top = std::max(top, density);
  }
  // Comes after both passes over the densities, as the bars need the final height.
  for (const double threshold : theory_.Thresholds) {
    ThresholdSeries->AddPoint(threshold, top, ThresholdSeries->SeriesColor());
  }
  // The axis ends at the outer bin edges, where curves and outlines end too; a threshold beyond
  // them lies outside the range.
  HistogramChart->BottomAxis().SetRange(edges.Low, edges.High());
}

void HistogramPage::ApplyPalette(const ChartPalette& palette) {
  // Palettes are told apart by address, so handing over the current one again costs nothing.
  if (&palette == palette_) return;
  HistogramChart->SetBackground(palette.DensityBackground, palette.DensityBackground);
  // Region bars carry a colour per point, so old colours are exchanged for new ones. This needs
  // the old palette, which is why palette_ changes only at the end.
  RegionSeries->Recolour(RegionColourChanges(*palette_, palette));
  RegionSeries->SetHatches(HatchesOfRegions(palette));
  LowerHistogramSeries->SetColour(palette.LowerPulse);
  UpperHistogramSeries->SetColour(palette.UpperPulse);
  LowerDensitySeries->SetColour(palette.Threshold);
  UpperDensitySeries->SetColour(palette.Threshold);
  ThresholdSeries->SetColour(palette.Threshold);
  palette_ = &palette;
}

QString HistogramPage::Describe() const {
  if (!histogram_ || !test_) return kNoHistogramText;
  return QStringLiteral("Decision values of %1 pulses against their exact densities; %2")
      .arg(CountToStr(histogram_->Total()), ChiSquareText(*test_));
}

}  // namespace trelvane
