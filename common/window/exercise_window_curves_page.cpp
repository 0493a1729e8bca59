// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Curves" page both exercise windows share: reading its options, drawing the exact curve a
// window plans, and starting, cancelling and dropping the curve's Monte-Carlo run (CurveRun).
#include "common/core/gain_curve.h"
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/window/exercise_window.h"

#include <algorithm>
#include <utility>

namespace trelvane {

namespace {

// What tells a curve from another of the same window, for a kept curve's legend and data:
// "G1 1.225, A 2, 1 sample / pulse, 1000000 pulses / point", with the noise mean when it is
// not 0, P1 for a receiver that weighs the priors and the error stop when it is on. Against
// Samples/Pulse the samples are the x: the fixed SNR takes their place ("SNR 0 dB").
QString CurveSettingsText(const ReceiverSettings& settings, const CurveOptions& options,
                          bool priors) {
  QString text = options.Rule == CurveThresholdRule::Best
                     ? QStringLiteral("best G1")
                     : QStringLiteral("G1 ") + FloatToStr(settings.G1S);
  if (settings.MeanS != 0) text += QStringLiteral(", mean ") + FloatToStr(settings.MeanS);
  text += QStringLiteral(", A %1").arg(settings.PulseValue);
  text += options.Axis == CurveAxis::Snr
              ? QStringLiteral(", %1 sample / pulse").arg(settings.SamplesPerPulse)
              : QStringLiteral(", SNR %1 dB").arg(FloatToStr(options.FixedSnrDb));
  if (priors) text += QStringLiteral(", P1 ") + FloatToStr(settings.P1S);
  text += QStringLiteral(", %1 pulses / point").arg(options.PulsesPerPoint);
  if (options.ErrorLimit > 0) text += QStringLiteral(", stop at %1 errors").arg(options.ErrorLimit);
  if (options.RelativeErrorStop) {
    text += QStringLiteral(", stop at %1 % relative error")
                .arg(FloatToStr(*options.RelativeErrorStop * 100));
  }
  if (options.Method == PointMethod::Importance) text += QStringLiteral(", importance sampling");
  return text;
}

}  // namespace

void ExerciseWindow::ShowCurvesPage() {
  ShowOwnCharts(TabSheet4);
  // Merely shown, the page draws what it can and keeps what it shows otherwise: the user has not
  // asked for a curve, so a field being edited elsewhere is no reason for a message.
  // The points of a run that ended while the page was hidden first, so that a new curve sets
  // them aside with the others.
  if (curveRun_) curveRun_->ShowPoints();
  if (!CurveRunning()) DrawCurve(Refusal::Quiet);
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

std::optional<ExerciseWindow::CurveRequest> ExerciseWindow::ReadCurvePlan(Refusal refusal) {
  const std::optional<ReceiverSettings> settings = ReadCurveSettings(refusal);
  if (!settings) return std::nullopt;
  const std::optional<CurveOptions> options = TabSheet4->ReadOptions(refusal);
  if (!options) return std::nullopt;
  CurvePlan plan = options->Axis == CurveAxis::Snr ? receiver_->PlanCurve(*settings, *options)
                                                   : PlanGainCurve(*receiver_, *settings, *options);
  return CurveRequest{std::move(plan),
                      CurveSettingsText(*settings, *options, receiver_->WeighsPriors())};
}

void ExerciseWindow::ShowNewCurve(CurveRequest request) {
  CurvePlan& plan = request.Plan;
  curveRun_.reset();
  TabSheet4->ShowAxis(plan.Axis, plan.FixedSnrDb);
  TabSheet4->ShowExactCurve(plan.X(), plan.ExactError, plan.ExactSendAgain);
  // The points on the chart no longer belong to the curve: shown apart until the next run.
  TabSheet4->SetSimulatedAside();
  shownCurveSettings_ = std::move(request.Settings);
  // The receivers are the run's alone; the plan kept describes the curve drawn.
  plan.Points.clear();
  plan.Estimators.clear();
  shownCurve_ = std::move(plan);
  TabSheet4->ShowProgress(0);
  TabSheet4->ShowStatus(
      CurveStatusText(CurveRunPhase::NotRun, 0, {}, shownCurve_->LeftOut, shownCurve_->Axis));
}

void ExerciseWindow::CurvesDrawBtnClick() { DrawCurve(Refusal::Tell); }

void ExerciseWindow::DrawCurve(Refusal refusal) {
  if (CurveRunning()) return;
  std::optional<CurveRequest> request = ReadCurvePlan(refusal);
  if (!request) return;
  if (shownCurve_ && shownCurve_->SameCurve(request->Plan)) return;
  ShowNewCurve(std::move(*request));
}

bool ExerciseWindow::StartCurveRun(int threads) {
  if (CurveRunning()) return false;
  std::optional<CurveRequest> request = ReadCurvePlan(Refusal::Tell);
  if (!request) return false;
  const std::optional<std::uint64_t> runSeed = seedPolicy_->SeedForRun();
  if (!runSeed) return false;

  CurvePlan& plan = request->Plan;
  CurveRunPlan run{.X = plan.X(),
                   .Points = std::move(plan.Points),
                   .Seed = *runSeed,
                   .LeftOut = plan.LeftOut,
                   .Axis = plan.Axis,
                   .Estimators = std::move(plan.Estimators)};
  ShowNewCurve(std::move(*request));
  // A new run replaces the points of every run before it.
  TabSheet4->ClearSimulated();
  TabSheet4->ClearLastRun();
  // A run with nothing to simulate used no seed.
  if (run.Points.empty()) return false;
  TabSheet4->ShowRunSeed(*runSeed);
  curveRun_ = std::make_unique<CurveRun>(
      *TabSheet4, std::move(run), [this] { return PageControl1->currentWidget() == TabSheet4; },
      threads);
  return true;
}

void ExerciseWindow::CurvesKeepBtnClick() {
  if (shownCurve_ && !CurveRunning()) TabSheet4->KeepCurve(shownCurveSettings_);
}

void ExerciseWindow::CurvesCancelBtnClick() {
  if (curveRun_) curveRun_->Cancel();
}

}  // namespace trelvane
