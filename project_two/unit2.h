#pragma once

#include "common/window/exercise_window.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_signals.h"

#include <QCheckBox>
#include <QLabel>

#include <array>
#include <vector>

// The Project #2 exercise window: on-off pulses A and 0 with the prior probabilities P1 and P2
// and one threshold G1, which may be negative. The "System" page computes the error
// probabilities from the sampled densities; the "Simulation" page runs pulse trains with a
// chosen prior and shows the priors the generation realised.
class TForm2 : public trelvane::ExerciseWindow {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The defaults (the threshold's handler runs only if the G1 bar moves), then the Simulation
  // page's defaults.
  void FormCreate() override;
  // The priors weigh the two errors here, so a prior change analyses again.
  void TrackBarPithChange() override;
  // Writes Pe, MaxDistrValue and the four result labels and, when drawing, the density chart:
  // the two densities, the region bars (green from the A density, red from the 0 density) and
  // the marker at G1.
  void CalculateErrors(bool draw, double mean, double std) override;

  // ---- Simulation page (unit2_simulation.cpp) ----
  // Generates and decides every pulse against G1S in one pass while the gauge runs, then writes
  // the realised priors and the results.
  void SimulationBtnClick() override;
  // P1S = position / 100, written into "P1=" and "P2=" (1 - P1S); nothing is regenerated.
  void TrackBarPithSChange();
  // Builds Signal and Received (noise first, then each pulse PulseValue with probability
  // 100 / DrawRange(P1S), never when P1S is 0) and, when drawing, the noise, writes the realised
  // priors into Label8 and Label14 and loads the three charts when drawing.
  void CreateSignals(bool draw, double mean, double deviation) override;

  // ---- Theory page (unit2_theory.cpp) ----
  // The table of grid and exact values at Mean, Std, G1 and the priors, the grid and exact Pe
  // against G1 with both best thresholds, and the prior-weighted densities P1 f1 and P2 f0 with
  // the threshold and the MAP threshold, where they cross.
  void ShowTheory() override;

  // ---- Curves page (unit2_curves.cpp) ----
  // Pe against SNR for the Simulation fields and the prior P1S (OnOffCurve): the expected error
  // probability at each SNR, G1S or the MAP threshold there by the page's rule, and the on-off
  // receiver of each point for a run.
  trelvane::CurvePlan PlanCurve(const trelvane::CurveOptions& options) override;
  // The ROC for the System page's Mean and Std (OnOffRoc), with the operating points of G1 and
  // of the MAP threshold for P1 and P2 marked where it exists, and, while "Other SNRs" is
  // checked, the ROCs at 6 and 3 dB above and below.
  void ShowSystemPageCurves() override;

  // How many times CalculateErrors has run since the window was created: makes the nesting of
  // the handlers (three analyses at creation, one more per bar move) observable.
  int AnalysisRuns = 0;

  double P1S = 0;  // probability of a PulseValue pulse, 0 to 1

  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelPE0Error = nullptr;
  QLabel* LabelPE1Error = nullptr;
  QLabel* LabelPAllError = nullptr;
  QLabel* Label7 = nullptr;  // "P1=..."
  trelvane::TrackBar* TrackBarPithS = nullptr;
  QLabel* Label15 = nullptr;  // "P2=..."
  QLabel* Label8 = nullptr;   // "Real P1 = <share> (<count>)"
  QLabel* Label14 = nullptr;  // "Real P2 = <share> (<count>)"

  // The "Theory" page's prior-weighted densities.
  trelvane::Chart* WeightedChart = nullptr;
  trelvane::ChartSeries* WeightedPulseSeries = nullptr;  // P1 f1(x)
  trelvane::ChartSeries* WeightedZeroSeries = nullptr;   // P2 f0(x)
  trelvane::ChartSeries* ThresholdSeries = nullptr;      // G1
  trelvane::ChartSeries* MapThresholdSeries = nullptr;   // the MAP threshold

  // The "Curves" page's ROC.
  trelvane::Chart* RocChart = nullptr;
  trelvane::ChartSeries* RocSeries = nullptr;  // at the System page's SNR
  // At the SNRs kOtherSnrChangesDb away, in that order; empty while "Other SNRs" is unchecked.
  std::vector<trelvane::ChartSeries*> OtherSnrRocSeries;
  trelvane::ChartSeries* RocG1Series = nullptr;   // the operating point of G1
  trelvane::ChartSeries* RocMapSeries = nullptr;  // the operating point of the MAP threshold
  QCheckBox* CheckBoxOtherSnrs = nullptr;

  // The SNR changes of the other ROCs, in dB.
  static constexpr std::array<double, 4> kOtherSnrChangesDb{6, 3, -3, -6};

 protected:
  void ConnectOwnHandlers() override;
  // The prior, after the three edits and before the samples-per-pulse bound.
  void ReadOwnOptions() override;

 private:
  // "Real P1 = ..." and "Real P2 = ..." for the pulse counts of a generation.
  void WriteRealPriors(const trelvane::PulseCounts& counts);
  // The "Theory" page's comparison of a run with its expectation.
  void ShowRunAgainstTheory(const trelvane::OnOffOutcome& outcome);
  // The Curves page's ROC chart beside the curve, and its check box.
  void BuildRocChart();
  // The prior-weighted densities and both thresholds, for ShowTheory.
  void DrawWeightedDensities(const std::optional<trelvane::ThresholdPe>& map);

  // Working storage of the analysis, reused by every call.
  trelvane::OnOffAnalysis analysis_;
};
