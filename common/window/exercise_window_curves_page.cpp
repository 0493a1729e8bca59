// The "Curves" page both exercise windows share: reading its options, drawing the exact curve a
// window plans, and starting, cancelling and dropping the curve's Monte-Carlo run (CurveRun).
#include "common/window/exercise_window.h"

#include <utility>

namespace trelvane {

void ExerciseWindow::ShowCurvesPage() {
  ShowOwnCharts(TabSheet4);
  if (!CurveRunning()) CurvesDrawBtnClick();
  if (curveRun_) curveRun_->ShowPoints();
}

std::optional<CurvePlan> ExerciseWindow::ReadCurvePlan() {
  if (!ReadSimulationOptions()) return std::nullopt;
  const std::optional<CurveOptions> options = TabSheet4->ReadOptions();
  if (!options) return std::nullopt;
  return receiver_->PlanCurve(SimulationSettingsOf(MeanS, StdS), *options);
}

void ExerciseWindow::ShowNewCurve(CurvePlan plan) {
  curveRun_.reset();
  TabSheet4->ShowExactCurve(plan.SnrDb, plan.ExactError, plan.ExactSendAgain);
  TabSheet4->ClearSimulated();
  // The receivers are the run's alone; the plan kept describes the curve drawn.
  plan.Points.clear();
  shownCurve_ = std::move(plan);
  TabSheet4->ShowProgress(0);
  TabSheet4->ShowStatus(CurveStatusText(CurveRunPhase::NotRun, 0, {}, shownCurve_->LeftOut));
}

void ExerciseWindow::CurvesDrawBtnClick() {
  if (CurveRunning()) return;
  std::optional<CurvePlan> plan = ReadCurvePlan();
  if (!plan) return;
  if (shownCurve_ && shownCurve_->SameCurve(*plan)) return;
  ShowNewCurve(std::move(*plan));
}

void ExerciseWindow::CurvesRunBtnClick() {
  if (CurveRunning()) return;
  std::optional<CurvePlan> plan = ReadCurvePlan();
  if (!plan) return;
  const std::optional<std::uint64_t> runSeed = seedPolicy_->SeedForRun();
  if (!runSeed) return;

  CurveRunPlan run{plan->SnrDb, std::move(plan->Points), *runSeed, plan->LeftOut};
  ShowNewCurve(std::move(*plan));
  TabSheet4->ShowRunSeed(*runSeed);
  if (run.Points.empty()) return;
  curveRun_ = std::make_unique<CurveRun>(
      *TabSheet4, std::move(run), [this] { return PageControl1->currentWidget() == TabSheet4; });
}

void ExerciseWindow::CurvesCancelBtnClick() {
  if (curveRun_) curveRun_->Cancel();
}

}  // namespace trelvane
