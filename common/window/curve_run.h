// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/monte_carlo_point.h"
#include "common/core/monte_carlo_run.h"
#include "common/window/curves_page.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace trelvane {

// How often, in milliseconds, the Curves page follows a run going on: often enough for a gauge
// that moves smoothly, rarely enough that redrawing takes little from the run's cores.
inline constexpr int kCurveRefreshMs = 40;

// Where a curve run stands, as its status line tells it.
enum class CurveRunPhase {
  NotRun,  // no run since the curve was drawn
  Running,
  Waiting,    // queued behind the run of another window
  Cancelled,  // ended by "Cancel" or by closing the window
  Completed,
};

// The status line of the Curves page: the phase with the points finished of `pointCount`, then
// how many of the finished points stopped at the error limit, how many had no error (drawn as
// upper bounds), how many importance-sampled points missed their relative error, and how many SNRs
// of the range (values of L, against Samples/Pulse) have no threshold; each only when there are
// any. Then, for a run with importance-sampled points, the pulses the finished points took and the
// pulses plain Monte-Carlo would have needed for the relative errors they reached
// (PlainPulsesForPoint), where that is known for every point: "; 12,345 pulses (plain
// Monte-Carlo: 4.1e+12)".
QString CurveStatusText(CurveRunPhase phase, std::size_t pointCount,
                        std::span<const CurvePointEstimate> finished, std::size_t leftOut,
                        CurveAxis axis = CurveAxis::Snr);

// What a curve run decides: one point per x of the curve, and what its status line counts besides.
struct CurveRunPlan {
  std::vector<double> X;                // the x of each point: its SNR in dB, or its L
  std::vector<MonteCarloPoint> Points;  // at least one; their seeds are set from the run's seed
  std::uint64_t Seed = 0;               // point i takes CurvePointSeed(Seed, i)
  std::size_t LeftOut = 0;              // SNRs of the range (or values of L) without a threshold
  CurveAxis Axis = CurveAxis::Snr;
  // What each finished point shows (PlanCurvePoint); none: plain points, with a send-again ratio
  // on a page that shows one.
  std::vector<PointEstimator> Estimators = {};
};

// One Monte-Carlo run of the Curves page: it starts the points on the shared worker threads
// (MonteCarloRun) when constructed, collects their results as they finish, and shows them on the
// page with the gauge and the status line, until it is destroyed. It keeps its results after the
// run has ended, so that a page hidden meanwhile catches up when it is shown.
//
// Threading contract:
// - Everything here, construction and destruction included, belongs to the thread of the page
//   (the user-interface thread), whose event loop must run for the run to show its progress and
//   to end by itself.
// - The workers never touch this object or the page: when the run has ended they post one event
//   to this object, which ends the run on the user-interface thread; a refresh timer of
//   kCurveRefreshMs brings the page up to date in between. An event still pending when this
//   object is destroyed is dropped with it.
// - Cancel() and the destructor stop a run going on and wait until no worker touches it any more
//   (at most the blocks in hand, see MonteCarloRun); Stop() does not wait.
class CurveRun : public QObject {
  Q_OBJECT

 public:
  // Starts the run: the page's controls set to running (only "Cancel" can be pressed) and its
  // status to "Running: 0 of <n> points". `pageShown` tells whether the page is on screen:
  // points are handed only to a shown page. `threads` as for MonteCarloRun (<= 0: one per
  // hardware thread).
  CurveRun(CurvesPage& page, CurveRunPlan plan, std::function<bool()> pageShown, int threads = 0);
  ~CurveRun() override;

  CurveRun(const CurveRun&) = delete;
  CurveRun& operator=(const CurveRun&) = delete;

  // True until the run has ended: completed, or cancelled and ended.
  bool Running() const { return run_ != nullptr; }
  // "Cancel": stops the workers (each finishes at most the block in hand and waits for it), keeps
  // the points finished before, and ends the run at once. Nothing when the run has ended.
  void Cancel();
  // Stops the workers without waiting for them: the run then ends on the event loop, as one that
  // ends by itself does, as cancelled. For a window that closes; nothing when the run has ended.
  void Stop();
  // Hands a shown page the points it has not shown yet, the gauge and the status line; a hidden
  // page is left as it is.
  void ShowPoints();

  // The results of the points finished so far, in point order, and what they show.
  std::span<const MonteCarloPointResult> Results() const { return results_; }
  std::span<const CurvePointEstimate> Estimates() const { return estimates_; }
  int Progress() const { return progress_; }  // percent of the run's pulses decided
  QString Status() const;

 private:
  // On the refresh timer's ticks, and at once when a worker reports the end: the page brought
  // up to date, and the run ended once it is done.
  void Refresh();
  // Takes the run's newly finished points into results_.
  void Collect();
  // Ends the run: its finished points kept, the MonteCarloRun destroyed (waiting for at most the
  // blocks in hand), the page's controls enabled again.
  void End(bool cancelled);

  CurvesPage& page_;
  std::function<bool()> pageShown_;
  std::vector<double> x_;
  std::size_t pointCount_ = 0;
  std::size_t leftOut_ = 0;
  CurveAxis axis_ = CurveAxis::Snr;
  QTimer refresh_;  // runs while the run goes on
  std::vector<PointEstimator> estimators_;
  std::vector<MonteCarloPointResult> results_;
  std::vector<CurvePointEstimate> estimates_;
  std::size_t pointsShown_ = 0;
  int progress_ = 0;
  bool cancelled_ = false;
  std::unique_ptr<MonteCarloRun> run_;  // none once the run has ended
};

}  // namespace trelvane
