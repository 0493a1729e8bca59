// The Project #1 window's "Theory" page: the grid values of the "System" page beside the exact
// values of continuous Gaussian noise.
#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_theory.h"
#include "project_one/main_unit.h"

#include <array>
#include <memory>

using namespace trelvane;

// Puts three views of the same Mean and Std side by side: the grid analysis at G1, the exact
// values at G1, and the best threshold of each kind. The table is shown first, then the two Pe
// curves.
void TForm1::ShowTheory() {
  const auto grid = std::make_unique<AntipodalAnalysis>();
  AnalyseAntipodal(Mean, Std, G1, *grid);
  const AntipodalTheory exact = ExactAntipodal(Mean, Std, G1);
  const ThresholdSweep sweep = SweepAntipodal(Mean, Std);
  const ThresholdPe gridBest = LowestOfSweep(sweep.Values, sweep.Thresholds);
  const std::optional<ThresholdPe> exactBest = BestAntipodalThreshold(Mean, Std);

  // Each row pairs a grid value with its exact counterpart. Without an exact best threshold, the
  // last two rows keep their grid value and leave the exact one empty.
  const std::array<TheoryRow, 8> rows{{
      {grid->MaxDistrValue, exact.MaxDistrValue},
      {grid->OverlapArea, exact.OverlapArea},
      {grid->PQError, exact.PQError},
      {grid->PAError, exact.PAError},
      {grid->PKError, exact.PKError},
      {grid->Pe, exact.Pe},
      {gridBest.Threshold, exactBest ? std::optional(exactBest->Threshold) : std::nullopt},
      {gridBest.Pe, exactBest ? std::optional(exactBest->Pe) : std::nullopt},
  }};
  TabSheet3->ShowRows(rows);

  // Only the values of this sweep are passed on, without thresholds, so its steps must match those
  // of the grid sweep.
  const ThresholdSweep exactCurve =
      SweepThresholds(kAntipodalSweepFirstStep, kAntipodalSweepLastStep,
                      [&](double threshold) { return ExactAntipodal(Mean, Std, threshold).Pe; });
  TabSheet3->ShowCurves(sweep, exactCurve.Values, gridBest, exactBest);
}
