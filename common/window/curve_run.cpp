// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/curve_run.h"

#include "common/core/snr_curve.h"
#include "common/ui/locale_number.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace trelvane {

QString CurveStatusText(CurveRunPhase phase, std::size_t pointCount,
                        std::span<const CurvePointEstimate> finished, std::size_t leftOut,
                        CurveAxis axis) {
  const std::size_t done = finished.size();
  QString status;
  switch (phase) {
    case CurveRunPhase::NotRun:
      status = QStringLiteral("Simulated points: -");
      break;
    case CurveRunPhase::Running:
      status = QStringLiteral("Running: %1 of %2 points").arg(done).arg(pointCount);
      break;
    case CurveRunPhase::Waiting:
      status = QStringLiteral("Waiting for the run in another window");
      break;
    case CurveRunPhase::Cancelled:
      status = QStringLiteral("Cancelled: %1 of %2 points").arg(done).arg(pointCount);
      break;
    case CurveRunPhase::Completed:
      status = QStringLiteral("%1 points simulated").arg(done);
      break;
  }
  const auto stopped =
      std::count_if(finished.begin(), finished.end(),
                    [](const CurvePointEstimate& point) { return point.StoppedAtErrorLimit; });
  if (stopped > 0) status += QStringLiteral(", %1 stopped early").arg(stopped);
  const auto errorFree =
      std::count_if(finished.begin(), finished.end(),
                    [](const CurvePointEstimate& point) { return point.Error.UpperBound; });
  if (errorFree > 0) status += QStringLiteral(", %1 without errors (upper bounds)").arg(errorFree);
  const auto missed =
      std::count_if(finished.begin(), finished.end(),
                    [](const CurvePointEstimate& point) { return !point.TargetMet; });
  if (missed > 0) status += QStringLiteral(", %1 short of their precision").arg(missed);
  if (leftOut > 0) {
    status +=
        QStringLiteral(", no threshold at %1 %2")
            .arg(leftOut)
            .arg(axis == CurveAxis::Snr ? QStringLiteral("SNRs") : QStringLiteral("values of L"));
  }
  if (std::ranges::any_of(finished, [](const CurvePointEstimate& point) {
        return point.Method == PointMethod::Importance;
      })) {
    std::int64_t pulses = 0;
    double plainPulses = 0;
    for (const CurvePointEstimate& point : finished) {
      pulses += point.Pulses;
      plainPulses += PlainPulsesForPoint(point.Error);
    }
    // The count in digit groups; the plain run's, an estimate, readable (four digits).
    status += QStringLiteral("; %1 pulses").arg(CountToStr(pulses));
    if (std::isfinite(plainPulses)) {
      status += QStringLiteral(" (plain Monte-Carlo: %1)").arg(ReadableToStr(plainPulses));
    }
  }
  return status;
}

CurveRun::CurveRun(CurvesPage& page, CurveRunPlan plan, std::function<bool()> pageShown,
                   int threads)
    : page_(page),
      pageShown_(std::move(pageShown)),
      x_(std::move(plan.X)),
      pointCount_(plan.Points.size()),
      leftOut_(plan.LeftOut),
      axis_(plan.Axis),
      estimators_(std::move(plan.Estimators)) {
  for (std::size_t i = 0; i < plan.Points.size(); ++i) {
    plan.Points[i].Seed = CurvePointSeed(plan.Seed, i);
  }
  refresh_.setInterval(kCurveRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &CurveRun::Refresh);
  // The workers post one event when the run has ended, so that it ends at once, and the timer
  // brings the page up to date in between. Refreshing at a steady pace rather than after every
  // block keeps the user-interface thread, which shares the cores with the workers, from slowing
  // the run.
  run_ = std::make_unique<MonteCarloRun>(std::move(plan.Points), threads,
                                         [this](const MonteCarloRun::Progress& progress) {
                                           if (progress.Done) {
                                             QMetaObject::invokeMethod(
                                                 this, [this] { Refresh(); }, Qt::QueuedConnection);
                                           }
                                         });
  refresh_.start();
  page_.SetRunning(true);
  page_.ShowStatus(Status());
}

CurveRun::~CurveRun() {
  // First of all: once the run is gone no worker posts to this object.
  run_.reset();
}

void CurveRun::Refresh() {
  // The event of a run already ended (cancelled) finds no run.
  if (!run_) return;
  // Done first: once the run is done, every point it finished has been published.
  const bool done = run_->Done();
  Collect();
  if (done) {
    End(run_->Cancelled());
    return;
  }
  const std::int64_t total = run_->TotalPulses();
  progress_ = total > 0 ? static_cast<int>(run_->PulsesDone() * 100 / total) : 100;
  ShowPoints();
}

void CurveRun::Cancel() {
  if (!run_) return;
  run_->Cancel();
  // No point is published after Cancel() has returned: these are all the run will give.
  Collect();
  End(true);
}

void CurveRun::Stop() {
  if (run_) run_->Cancel();
}

void CurveRun::Collect() {
  const std::size_t finished = run_->FinishedPointCount();
  for (std::size_t i = results_.size(); i < finished; ++i) {
    results_.push_back(run_->Result(i));
    estimates_.push_back(
        i < estimators_.size()
            ? estimators_[i](results_.back())
            : PlainPointEstimate(results_.back(), page_.SimulatedSendAgainSeries != nullptr));
  }
}

void CurveRun::End(bool cancelled) {
  const std::int64_t total = run_->TotalPulses();
  if (!cancelled) {
    progress_ = 100;
  } else if (total > 0) {
    progress_ = static_cast<int>(run_->PulsesDone() * 100 / total);
  }
  cancelled_ = cancelled;
  refresh_.stop();
  run_.reset();
  page_.SetRunning(false);
  ShowPoints();
}

void CurveRun::ShowPoints() {
  // A hidden page is brought up to date when it is shown.
  if (!pageShown_()) return;
  for (; pointsShown_ < results_.size(); ++pointsShown_) {
    page_.AddSimulatedPoint(x_[pointsShown_], estimates_[pointsShown_]);
  }
  page_.ShowProgress(progress_);
  page_.ShowStatus(Status());
}

QString CurveRun::Status() const {
  CurveRunPhase phase = CurveRunPhase::Completed;
  if (run_) {
    phase = run_->WaitsBehindAnotherRun() ? CurveRunPhase::Waiting : CurveRunPhase::Running;
  } else if (cancelled_) {
    phase = CurveRunPhase::Cancelled;
  }
  return CurveStatusText(phase, pointCount_, estimates_, leftOut_, axis_);
}

}  // namespace trelvane
