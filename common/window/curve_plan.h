#pragma once

#include "common/core/monte_carlo_point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trelvane {

// A window's Pe-against-SNR curve at the options read: at each SNR that has a threshold under the
// rule, the threshold, the exact values and the receiver a run decides there.
struct CurvePlan {
  std::vector<double> SnrDb;
  std::vector<double> Thresholds;
  std::vector<double> ExactError;
  std::vector<double> ExactSendAgain;   // empty for a receiver that never sends again
  std::vector<MonteCarloPoint> Points;  // their seeds are set when a run starts
  std::size_t LeftOut = 0;              // SNRs of the range without a threshold
  int PulsesPerPoint = 0;
  std::int64_t ErrorLimit = 0;

  // Whether the two plans draw the same curve with the same points: the same SNRs, thresholds,
  // exact values, pulses and error stop. The simulated points of one then belong to the other.
  bool SameCurve(const CurvePlan& other) const {
    return SnrDb == other.SnrDb && Thresholds == other.Thresholds &&
           ExactError == other.ExactError && ExactSendAgain == other.ExactSendAgain &&
           PulsesPerPoint == other.PulsesPerPoint && ErrorLimit == other.ErrorLimit;
  }
};

}  // namespace trelvane
