// The Project #2 window's "Theory" page: the grid values of the "System" page beside the exact
// values of continuous Gaussian noise, and the prior-weighted densities.
#include "common/core/gaussian_tail.h"
#include "common/ui/widgets.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/unit2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

using namespace trelvane;

namespace {

// The weighted densities are drawn over 4 deviations beyond both pulses, in this many steps.
constexpr int kDensitySteps = 400;
constexpr double kDensityReach = 4;

}  // namespace

void TForm2::ShowTheory() {
  const auto grid = std::make_unique<OnOffAnalysis>();
  AnalyseOnOff(Mean, Std, G1, P1, P2, *grid);
  const OnOffTheory exact = ExactOnOff(Mean, Std, G1, P1, P2);
  const ThresholdSweep sweep = SweepOnOff(Mean, Std, P1, P2);
  const ThresholdPe gridBest = LowestOfSweep(sweep.Values, sweep.Thresholds);
  const std::optional<ThresholdPe> map = MapOnOffThreshold(Mean, Std, P1, P2);

  const std::array<TheoryRow, 6> rows{{
      {grid->MaxDistrValue, exact.MaxDistrValue},
      {grid->PE0Error, exact.PE0Error},
      {grid->PE1Error, exact.PE1Error},
      {grid->Pe, exact.Pe},
      {gridBest.Threshold, map ? std::optional(map->Threshold) : std::nullopt},
      {gridBest.Pe, map ? std::optional(map->Pe) : std::nullopt},
  }};
  TabSheet3->ShowRows(rows);

  const ThresholdSweep exactCurve = SweepThresholds(
      kOnOffSweepFirstStep, kOnOffSweepLastStep,
      [&](double threshold) { return ExactOnOff(Mean, Std, threshold, P1, P2).Pe; });
  TabSheet3->ShowCurves(sweep, exactCurve.Values, gridBest, map);
  DrawWeightedDensities(map);
}

void TForm2::DrawWeightedDensities(const std::optional<ThresholdPe>& map) {
  WeightedPulseSeries->Clear();
  WeightedZeroSeries->Clear();
  ThresholdSeries->Clear();
  MapThresholdSeries->Clear();
  const double from = std::min(0.0, Mean) - kDensityReach * Std;
  const double to = std::max(0.0, Mean) + kDensityReach * Std;
  double highest = 0;
  for (int i = 0; i <= kDensitySteps; ++i) {
    const double x = from + (to - from) * i / kDensitySteps;
    const double pulse = P1 * NormalDensity(x, Mean, Std);
    const double zero = P2 * NormalDensity(x, 0, Std);
    WeightedPulseSeries->AddPoint(x, pulse, kClGreen);
    WeightedZeroSeries->AddPoint(x, zero, kClRed);
    highest = std::max({highest, pulse, zero});
  }
  // The thresholds as bars across the densities' height, where they fall inside the picture.
  if (G1 >= from && G1 <= to) ThresholdSeries->AddPoint(G1, highest, kClBlack);
  if (map && map->Threshold >= from && map->Threshold <= to) {
    MapThresholdSeries->AddPoint(map->Threshold, highest, kClBlue);
  }
}
