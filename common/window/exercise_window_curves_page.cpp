// The "Curves" page both exercise windows share: reading its options, drawing the exact curve a
// window plans, and starting, cancelling and dropping the curve's Monte-Carlo run (CurveRun).
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/window/exercise_window.h"

#include <algorithm>
#include <utility>

namespace trelvane {

void ExerciseWindow::ShowCurvesPage() {
  ShowOwnCharts(TabSheet4);
  // Merely shown, the page draws what it can and keeps what it shows otherwise: the user has not
  // asked for a curve, so a field being edited elsewhere is no reason for a message.
  if (!CurveRunning()) DrawCurve(Refusal::Quiet);
  if (curveRun_) curveRun_->ShowPoints();
}

std::optional<ReceiverSettings> ExerciseWindow::ReadCurveSettings(Refusal refusal) {
  ReceiverSettings settings{
      .PulseValue = SpinEditPulseValue->Value(),
      // A curve sets the deviation of each SNR: "S. Deviation" is not read.
      .StdS = 0,
      .SamplesPerPulse = std::min(SpinEditSamplesPerPulse->Value(), SpinEditPulseLenght->Value())};
  for (const auto& [edit, field] :
       {std::pair{EditMeanS, &settings.MeanS}, std::pair{EditG1S, &settings.G1S}}) {
    const QString text = edit->text();
    const std::optional<double> value = StrToFloat(text);
    if (!value) {
      if (refusal == Refusal::Tell) {
        ShowMessage(QStringLiteral("\"%1\" on the Simulation page: %2")
                        .arg(edit->accessibleName(), InvalidFloatMessage(text)));
      }
      return std::nullopt;
    }
    *field = *value;
  }
  ReadOwnOptions();
  settings.P1S = P1S;
  return settings;
}

std::optional<CurvePlan> ExerciseWindow::ReadCurvePlan(Refusal refusal) {
  const std::optional<ReceiverSettings> settings = ReadCurveSettings(refusal);
  if (!settings) return std::nullopt;
  const std::optional<CurveOptions> options = TabSheet4->ReadOptions(refusal);
  if (!options) return std::nullopt;
  return receiver_->PlanCurve(*settings, *options);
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

void ExerciseWindow::CurvesDrawBtnClick() { DrawCurve(Refusal::Tell); }

void ExerciseWindow::DrawCurve(Refusal refusal) {
  if (CurveRunning()) return;
  std::optional<CurvePlan> plan = ReadCurvePlan(refusal);
  if (!plan) return;
  if (shownCurve_ && shownCurve_->SameCurve(*plan)) return;
  ShowNewCurve(std::move(*plan));
}

void ExerciseWindow::CurvesRunBtnClick() {
  if (CurveRunning()) return;
  std::optional<CurvePlan> plan = ReadCurvePlan(Refusal::Tell);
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
