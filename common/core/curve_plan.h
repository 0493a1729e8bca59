#pragma once

#include "common/core/monte_carlo_point.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace trelvane {

// How the threshold follows the SNR along a curve.
enum class CurveThresholdRule {
  // The Simulation page's threshold at every SNR (for the antipodal receiver, as a fraction of
  // the amplitude, which the curve keeps: so G1S itself).
  Fixed,
  // The best threshold at each SNR (for the on-off receiver, the MAP threshold of its prior).
  Best,
};

// What a curve is asked for.
struct CurveOptions {
  std::vector<double> SnrDb;  // the SNRs of the range, ascending
  CurveThresholdRule Rule = CurveThresholdRule::Fixed;
  int PulsesPerPoint = 1'000'000;
  std::int64_t ErrorLimit = 0;  // stop a point at this many errors; 0: never
};

// A receiver's Pe-against-SNR curve for the options: at each SNR that has a threshold under the
// rule, the threshold, the exact values and the Monte-Carlo point a run decides there.
struct CurvePlan {
  std::vector<double> SnrDb;
  std::vector<double> Thresholds;
  std::vector<double> ExactError;
  std::vector<double> ExactSendAgain;   // empty for a receiver that never sends again
  std::vector<MonteCarloPoint> Points;  // their seeds are set when a run starts
  std::size_t LeftOut = 0;              // SNRs of the range without a threshold
  int PulsesPerPoint = 0;
  std::int64_t ErrorLimit = 0;

  // Appends the point of one SNR: its threshold, exact error ratio and Monte-Carlo point (a
  // receiver that sends again appends its exact send-again ratio itself).
  void Add(double snrDb, double threshold, double exactError, MonteCarloPoint point) {
    SnrDb.push_back(snrDb);
    Thresholds.push_back(threshold);
    ExactError.push_back(exactError);
    Points.push_back(std::move(point));
  }

  // Whether the two plans draw the same curve with the same points: the same SNRs, thresholds,
  // exact values, pulses and error stop. The simulated points of one then belong to the other.
  bool SameCurve(const CurvePlan& other) const {
    return SnrDb == other.SnrDb && Thresholds == other.Thresholds &&
           ExactError == other.ExactError && ExactSendAgain == other.ExactSendAgain &&
           PulsesPerPoint == other.PulsesPerPoint && ErrorLimit == other.ErrorLimit;
  }
};

// A plan of no points yet for the options' pulses and error stop.
inline CurvePlan EmptyCurvePlan(const CurveOptions& options) {
  CurvePlan plan;
  plan.PulsesPerPoint = options.PulsesPerPoint;
  plan.ErrorLimit = options.ErrorLimit;
  return plan;
}

}  // namespace trelvane
