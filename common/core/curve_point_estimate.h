// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/importance_sum.h"
#include "common/core/monte_carlo_point.h"
#include "common/core/wilson_interval.h"

#include <cstdint>
#include <optional>

namespace trelvane {

// How a simulated point of a curve was obtained.
enum class PointMethod {
  Plain,       // counted errors among pulses drawn as the receiver meets them
  Importance,  // weighted errors among pulses drawn from densities shifted towards the errors
};

// One ratio of a simulated point with its 95 % interval. A ratio whose event was never seen is
// drawn as its one-sided 95 % upper bound (UpperBound set, Interval [0, bound]) instead of a 0 a
// logarithmic axis has no place for.
struct RatioPoint {
  double Ratio = 0;
  ConfidenceInterval Interval = {0, 1};
  bool UpperBound = false;
  // The relative standard error of Ratio; +inf when nothing was seen.
  double RelativeError = 0;
};

// A simulated point of a curve: its error ratio (and a receiver's send-again ratio), how it was
// obtained and from how many pulses.
struct CurvePointEstimate {
  PointMethod Method = PointMethod::Plain;
  std::int64_t Pulses = 0;
  RatioPoint Error;
  std::optional<RatioPoint> SendAgain = {};
  // Plain points: what was counted, and whether the point ended at its error stop.
  MonteCarloCounts Counts = {};
  bool StoppedAtErrorLimit = false;
  // Importance-sampled points: whether the relative error asked for was reached.
  bool TargetMet = true;
};

// A plain point's ratio of `events` in `pulses`:
// - none seen: its upper bound ZeroErrorUpperBound95;
// - a point stopped at its error stop: the exact interval of inverse sampling
//   (StoppedAtErrorsInterval95), the pulses having been drawn until the errors came, not fixed;
// - otherwise the Wilson interval of a fixed number of pulses.
RatioPoint PlainRatio(std::int64_t events, std::int64_t pulses, bool stoppedAtErrorLimit);

// A plain point as its run counted it; with `sendAgain` its send-again ratio too (never stopped
// by it: the stop counts errors).
CurvePointEstimate PlainPointEstimate(const MonteCarloPointResult& result, bool sendAgain);

// An importance-sampled ratio with its interval; an estimate of 0 is drawn as an upper bound of
// its interval's top.
RatioPoint ImportanceRatio(const ImportancePoint& point);

// The pulses a plain Monte-Carlo point would have needed for the relative error a point reached:
// (1 - p) / (p r^2); +inf for a point without an estimate.
double PlainPulsesForPoint(const RatioPoint& point);

// The error stop that gives a plain point a relative error of at most `relativeError`: its
// relative standard error sqrt((1 - p) / k) is below 1 / sqrt(k) for k errors, so ceil(1 / r^2).
std::int64_t ErrorLimitForRelativeError(double relativeError);

}  // namespace trelvane
