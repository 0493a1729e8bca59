// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/curve_point_estimate.h"

#include "common/core/rare_event_intervals.h"

#include <cmath>
#include <limits>

namespace trelvane {

// Turns the raw outcome of a simulated point into the ratio, interval and relative error that a
// chart draws. Counted points go through PlainPointEstimate, which applies PlainRatio to the
// errors and, if asked, to the send-again requests; weighted points go through ImportanceRatio.
// Both mark a ratio with no positive estimate as an upper bound, and PlainPulsesForPoint relies on
// that mark.
RatioPoint PlainRatio(std::int64_t events, std::int64_t pulses, bool stoppedAtErrorLimit) {
  RatioPoint point;
  // Tested first, as the ratio divides by the pulses; the interval stays at its default [0, 1].
  if (pulses <= 0) {
    point.RelativeError = std::numeric_limits<double>::infinity();
    return point;
  }
  if (events == 0) {
    const double bound = ZeroErrorUpperBound95(pulses);
    return {.Ratio = bound,
            .Interval = {0, bound},
            .UpperBound = true,
            .RelativeError = std::numeric_limits<double>::infinity()};
  }
  const double n = static_cast<double>(pulses);
  const double p = static_cast<double>(events) / n;
  point.Ratio = p;
  // The binomial standard error over p: 100 events in 10,000 pulses give p = 0.01 and about
  // 0.0995.
  point.RelativeError = RelativeError(p, std::sqrt(p * (1 - p) / n));
  point.Interval = stoppedAtErrorLimit ? StoppedAtErrorsInterval95(events, pulses)
                                       : WilsonInterval(events, pulses);
  return point;
}

CurvePointEstimate PlainPointEstimate(const MonteCarloPointResult& result, bool sendAgain) {
  const MonteCarloCounts& counts = result.Counts;
  CurvePointEstimate estimate{
      .Method = PointMethod::Plain,
      .Pulses = counts.Pulses,
      .Error = PlainRatio(counts.Errors, counts.Pulses, result.StoppedAtErrorLimit),
      .Counts = counts,
      .StoppedAtErrorLimit = result.StoppedAtErrorLimit};
  if (sendAgain) estimate.SendAgain = PlainRatio(counts.SendAgainRequests, counts.Pulses, false);
  return estimate;
}

RatioPoint ImportanceRatio(const ImportancePoint& point) {
  const double relative = RelativeError(point.Estimate, point.StandardError);
  if (point.Estimate > 0) {
    return {.Ratio = point.Estimate, .Interval = point.Interval, .RelativeError = relative};
  }
  return {.Ratio = point.Interval.High,
          .Interval = {0, point.Interval.High},
          .UpperBound = true,
          .RelativeError = relative};
}

double PlainPulsesForPoint(const RatioPoint& point) {
  // A bound's Ratio is the top of its interval, not an estimate the formula could use.
  if (point.UpperBound) return std::numeric_limits<double>::infinity();
  return PlainPulsesForSamePrecision(point.Ratio, point.RelativeError);
}

std::int64_t ErrorLimitForRelativeError(double relativeError) {
  // The small subtraction keeps rounding just above a whole number from adding an error. 0.1 gives
  // 100, and 0.3 gives 12 from 11.1. The argument must not be 0, as the quotient would not fit the
  // integer.
  return static_cast<std::int64_t>(std::ceil(1.0 / (relativeError * relativeError) - 1e-9));
}

}  // namespace trelvane
