// The "Curves" page both exercise windows share: reading its options, drawing the exact curve a
// window plans, and running the curve's Monte-Carlo points on the shared worker threads while the
// event loop goes on.
#include "common/core/snr_curve.h"
#include "common/window/exercise_window.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace trelvane {

void ExerciseWindow::ShowCurvesPage() {
  ShowSystemPageCurves();
  if (!curveRun_) CurvesDrawBtnClick();
  ShowCurvePoints();
}

std::optional<CurvePlan> ExerciseWindow::ReadCurvePlan() {
  if (!ReadSimulationOptions()) return std::nullopt;
  const std::optional<CurveOptions> options = TabSheet4->ReadOptions();
  if (!options) return std::nullopt;
  CurvePlan plan = PlanCurve(*options);
  plan.PulsesPerPoint = options->PulsesPerPoint;
  plan.ErrorLimit = options->ErrorLimit;
  return plan;
}

void ExerciseWindow::ShowNewCurve(CurvePlan plan) {
  TabSheet4->ShowExactCurve(plan.SnrDb, plan.ExactError, plan.ExactSendAgain);
  TabSheet4->ClearSimulated();
  curveRunSnr_.clear();
  curveResults_.clear();
  curvePointsShown_ = 0;
  curveRunPointCount_ = 0;
  curveProgress_ = 0;
  curveRunCancelled_ = false;
  // The receivers are the run's alone; the plan kept describes the curve drawn.
  plan.Points.clear();
  shownCurve_ = std::move(plan);
  TabSheet4->ShowProgress(0);
  TabSheet4->ShowStatus(CurveStatus());
}

void ExerciseWindow::CurvesDrawBtnClick() {
  if (curveRun_) return;
  std::optional<CurvePlan> plan = ReadCurvePlan();
  if (!plan) return;
  if (shownCurve_ && shownCurve_->SameCurve(*plan)) return;
  ShowNewCurve(std::move(*plan));
}

void ExerciseWindow::CurvesRunBtnClick() {
  if (curveRun_) return;
  std::optional<CurvePlan> plan = ReadCurvePlan();
  if (!plan) return;
  const std::optional<std::uint64_t> runSeed = seedPolicy_->SeedForRun();
  if (!runSeed) return;

  std::vector<MonteCarloPoint> points = std::move(plan->Points);
  std::vector<double> snrDb = plan->SnrDb;
  ShowNewCurve(std::move(*plan));
  TabSheet4->ShowRunSeed(*runSeed);
  if (points.empty()) return;
  for (std::size_t i = 0; i < points.size(); ++i) points[i].Seed = CurvePointSeed(*runSeed, i);
  curveRunSnr_ = std::move(snrDb);
  curveRunPointCount_ = points.size();
  // The workers never touch the page: they post one event when the run has ended, so that it
  // ends at once, and the timer brings the page up to date in between. Refreshing at a steady
  // pace rather than after every block keeps the user-interface thread, which shares the cores
  // with the workers, from slowing the run.
  curveRun_ = std::make_unique<MonteCarloRun>(
      std::move(points), 0, [this](const MonteCarloRun::Progress& progress) {
        if (progress.Done) {
          QMetaObject::invokeMethod(
              this, [this] { RefreshCurveRun(); }, Qt::QueuedConnection);
        }
      });
  curveRefresh_.start();
  TabSheet4->SetRunning(true);
  TabSheet4->ShowStatus(CurveStatus());
}

void ExerciseWindow::RefreshCurveRun() {
  // The event of a run already ended (cancelled) finds no run, or the next one.
  if (!curveRun_) return;
  // Done first: once the run is done, every point it finished has been published.
  const bool done = curveRun_->Done();
  CollectCurvePoints();
  if (done) {
    EndCurveRun(curveRun_->Cancelled());
    return;
  }
  const std::int64_t total = curveRun_->TotalPulses();
  curveProgress_ = total > 0 ? static_cast<int>(curveRun_->PulsesDone() * 100 / total) : 100;
  ShowCurvePoints();
}

void ExerciseWindow::CurvesCancelBtnClick() {
  if (!curveRun_) return;
  curveRun_->Cancel();
  // No point is published after Cancel() has returned: these are all the run will give.
  CollectCurvePoints();
  EndCurveRun(true);
}

void ExerciseWindow::CollectCurvePoints() {
  const std::size_t finished = curveRun_->FinishedPointCount();
  for (std::size_t i = curveResults_.size(); i < finished; ++i) {
    curveResults_.push_back(curveRun_->Result(i));
  }
}

void ExerciseWindow::EndCurveRun(bool cancelled) {
  const std::int64_t total = curveRun_->TotalPulses();
  if (!cancelled) {
    curveProgress_ = 100;
  } else if (total > 0) {
    curveProgress_ = static_cast<int>(curveRun_->PulsesDone() * 100 / total);
  }
  curveRunCancelled_ = cancelled;
  curveRefresh_.stop();
  curveRun_.reset();
  TabSheet4->SetRunning(false);
  ShowCurvePoints();
}

void ExerciseWindow::ShowCurvePoints() {
  // A hidden page is brought up to date when it is shown.
  if (PageControl1->currentWidget() != TabSheet4) return;
  for (; curvePointsShown_ < curveResults_.size(); ++curvePointsShown_) {
    const MonteCarloCounts& counts = curveResults_[curvePointsShown_].Counts;
    std::optional<RatioEstimate> sendAgain;
    if (look_.Curves.SendAgain) sendAgain = EstimateRatio(counts.SendAgainRequests, counts.Pulses);
    TabSheet4->AddSimulatedPoint(curveRunSnr_[curvePointsShown_],
                                 EstimateRatio(counts.Errors, counts.Pulses), sendAgain);
  }
  TabSheet4->ShowProgress(curveProgress_);
  TabSheet4->ShowStatus(CurveStatus());
}

QString ExerciseWindow::CurveStatus() const {
  const std::size_t done = curveResults_.size();
  const std::size_t all = curveRunPointCount_;
  QString status;
  if (curveRun_) {
    status = QStringLiteral("Running: %1 of %2 points").arg(done).arg(all);
  } else if (all == 0) {
    status = QStringLiteral("Simulated points: -");
  } else if (curveRunCancelled_) {
    status = QStringLiteral("Cancelled: %1 of %2 points").arg(done).arg(all);
  } else {
    status = QStringLiteral("%1 points simulated").arg(done);
  }
  const auto stopped =
      std::count_if(curveResults_.begin(), curveResults_.end(),
                    [](const MonteCarloPointResult& result) { return result.StoppedAtErrorLimit; });
  if (stopped > 0) status += QStringLiteral(", %1 stopped early").arg(stopped);
  const auto errorFree =
      std::count_if(curveResults_.begin(), curveResults_.end(),
                    [](const MonteCarloPointResult& result) { return result.Counts.Errors == 0; });
  if (errorFree > 0) status += QStringLiteral(", %1 without errors (not drawn)").arg(errorFree);
  if (shownCurve_ && shownCurve_->LeftOut > 0) {
    status += QStringLiteral(", no threshold at %1 SNRs").arg(shownCurve_->LeftOut);
  }
  return status;
}

}  // namespace trelvane
