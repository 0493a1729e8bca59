#pragma once

#include "common/window/exercise_window.h"
#include "project_one/core/antipodal_analysis.h"
#include "project_one/core/antipodal_detection.h"

#include <QLabel>

// The Project #1 exercise window: antipodal pulses +A and -A, the symmetric thresholds +G1 and
// -G1 and the send-again zone between them. The "System" page computes the error
// probabilities from the sampled densities; the "Simulation" page runs pulse trains and counts
// the send-again requests.
class TForm1 : public trelvane::ExerciseWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The defaults, then the threshold's handler once more, then the Simulation page's defaults.
  void FormCreate() override;
  // Writes Pe, MaxDistrValue and the seven result labels and, when drawing, the density chart:
  // the two densities, the region bars (green and gray from the +A density, gray and red from
  // the -A density) and the markers at +G1 and -G1.
  void CalculateErrors(bool draw, double mean, double std) override;

  // ---- Simulation page (main_unit_simulation.cpp) ----
  // Generates without drawing, decides every pulse against +G1S and -G1S with a send-again for
  // the values between them while the gauge runs, and writes the results.
  void SimulationBtnClick() override;
  // Builds Signal and Received (pulse p is +PulseValue for even p, -PulseValue for odd p) and,
  // when drawing, the noise, and loads the three charts.
  void CreateSignals(bool draw, double mean, double deviation) override;

  // ---- Theory page (main_unit_theory.cpp) ----
  // The table of grid and exact values at Mean, Std and G1, and the grid and exact Pe against G1
  // over the sweep's thresholds, with both best thresholds.
  void ShowTheory() override;

  // ---- Curves page (main_unit_curves.cpp) ----
  // Pe and the send-again ratio against SNR for the Simulation fields (AntipodalCurve): the
  // expectation of a run of the page's pulses per point at each SNR, G1S or the best G1 there
  // by the page's rule, and the antipodal receiver of each point for a run.
  trelvane::CurvePlan PlanCurve(const trelvane::CurveOptions& options) override;

  QLabel* LabelADError = nullptr;
  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelOverLapedArea = nullptr;
  QLabel* LabelPQError = nullptr;
  QLabel* LabelPAError = nullptr;
  QLabel* LabelKError = nullptr;
  QLabel* LabelPAllError = nullptr;
  QLabel* Label12 = nullptr;  // "Send Again Requests = ..."

 private:
  // The "Theory" page's comparison of a run with its expectation.
  void ShowRunAgainstTheory(const trelvane::AntipodalOutcome& outcome);

  // Working storage of the analysis, reused by every call.
  trelvane::AntipodalAnalysis analysis_;
};
