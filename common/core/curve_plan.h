// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_point_estimate.h"
#include "common/core/monte_carlo_point.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

// What a curve's x axis holds.
enum class CurveAxis {
  Snr,              // the SNR of the samples, in dB, over a range
  SamplesPerPulse,  // the samples L averaged into a decision value, at one fixed SNR
};

// What a curve is asked for.
struct CurveOptions {
  CurveAxis Axis = CurveAxis::Snr;
  std::vector<double> SnrDb;         // against SNR: the SNRs of the range, ascending
  double FixedSnrDb = 0;             // against Samples/Pulse: the SNR of each sample, in dB
  std::vector<int> SamplesPerPulse;  // against Samples/Pulse: the values of L, ascending, >= 1
  CurveThresholdRule Rule = CurveThresholdRule::Fixed;
  int PulsesPerPoint = 1'000'000;  // with importance sampling: the most a point may take
  std::int64_t ErrorLimit = 0;     // stop a point at this many errors; 0: never
  PointMethod Method = PointMethod::Plain;
  // Stop a point once its relative standard error is this small (0.1 for 10 %); none: never.
  std::optional<double> RelativeErrorStop;
};

// What a finished point of a run gives on the chart: from its counts, or from what its block
// computed (importance sampling).
using PointEstimator = std::function<CurvePointEstimate(const MonteCarloPointResult&)>;

// A simulated point as a run decides it and as its result is read.
struct PlannedPoint {
  MonteCarloPoint Run;
  PointEstimator Estimate;
};

// A receiver's curve for the options: at each point that has a threshold under the rule, the
// SNR of its samples, the threshold, the exact values and the Monte-Carlo point a run decides
// there. Against Samples/Pulse every point has the fixed SNR and its own L.
struct CurvePlan {
  CurveAxis Axis = CurveAxis::Snr;
  std::vector<double> SnrDb;
  std::vector<int> SamplesPerPulse;  // against Samples/Pulse only: the L of each point
  double FixedSnrDb = 0;             // against Samples/Pulse only: the SNR of every point
  std::vector<double> Thresholds;
  std::vector<double> ExactError;
  std::vector<double> ExactSendAgain;      // empty for a receiver that never sends again
  std::vector<MonteCarloPoint> Points;     // their seeds are set when a run starts
  std::vector<PointEstimator> Estimators;  // one per point
  std::size_t LeftOut = 0;                 // points of the options without a threshold
  int PulsesPerPoint = 0;
  std::int64_t ErrorLimit = 0;
  PointMethod Method = PointMethod::Plain;
  std::optional<double> RelativeErrorStop;

  // Appends the point of one SNR: its threshold, exact error ratio and Monte-Carlo point (a
  // receiver that sends again appends its exact send-again ratio itself).
  void Add(double snrDb, double threshold, double exactError, PlannedPoint point) {
    SnrDb.push_back(snrDb);
    Thresholds.push_back(threshold);
    ExactError.push_back(exactError);
    Points.push_back(std::move(point.Run));
    Estimators.push_back(std::move(point.Estimate));
  }

  // The x of each point on the chart: its SNR in dB, or its L against Samples/Pulse.
  std::vector<double> X() const {
    if (Axis == CurveAxis::Snr) return SnrDb;
    return {SamplesPerPulse.begin(), SamplesPerPulse.end()};
  }

  // Whether the two plans draw the same curve with the same points: the same axis, SNRs, L,
  // thresholds, exact values, pulses, stops and method. The simulated points of one then belong
  // to the other.
  bool SameCurve(const CurvePlan& other) const {
    return Axis == other.Axis && FixedSnrDb == other.FixedSnrDb && SnrDb == other.SnrDb &&
           SamplesPerPulse == other.SamplesPerPulse && Thresholds == other.Thresholds &&
           ExactError == other.ExactError && ExactSendAgain == other.ExactSendAgain &&
           PulsesPerPoint == other.PulsesPerPoint && ErrorLimit == other.ErrorLimit &&
           Method == other.Method && RelativeErrorStop == other.RelativeErrorStop;
  }
};

// A plan of no points yet for the options' pulses, stops and method.
inline CurvePlan EmptyCurvePlan(const CurveOptions& options) {
  CurvePlan plan;
  plan.PulsesPerPoint = options.PulsesPerPoint;
  plan.ErrorLimit = options.ErrorLimit;
  plan.Method = options.Method;
  plan.RelativeErrorStop = options.RelativeErrorStop;
  return plan;
}

}  // namespace trelvane
