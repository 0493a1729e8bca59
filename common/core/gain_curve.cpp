// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/gain_curve.h"

#include <utility>

namespace trelvane {

// Builds a curve over samples per pulse by asking the receiver for a one-point SNR curve at each L
// and joining those points into one plan.
std::vector<int> GainCurveSamples() {
  return {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, kMaxGainSamples};
}

CurvePlan PlanGainCurve(const Receiver& receiver, const ReceiverSettings& page,
                        const CurveOptions& options) {
  CurvePlan plan = EmptyCurvePlan(options);
  plan.Axis = CurveAxis::SamplesPerPulse;
  plan.FixedSnrDb = options.FixedSnrDb;
  CurveOptions atFixedSnr = options;
  // With a single SNR on the axis, each plan returned below holds one point or none, so front() is
  // the whole result.
  atFixedSnr.Axis = CurveAxis::Snr;
  atFixedSnr.SnrDb = {options.FixedSnrDb};
  atFixedSnr.SamplesPerPulse.clear();
  for (const int samples : options.SamplesPerPulse) {
    ReceiverSettings settings = page;
    settings.SamplesPerPulse = samples;
    CurvePlan point = receiver.PlanCurve(settings, atFixedSnr);
    if (point.SnrDb.empty()) {
      ++plan.LeftOut;
      continue;
    }
    plan.Add(point.SnrDb.front(), point.Thresholds.front(), point.ExactError.front(),
             {std::move(point.Points.front()), std::move(point.Estimators.front())});
    // Only a receiver that sends again has this value, at every point it keeps.
    if (!point.ExactSendAgain.empty()) plan.ExactSendAgain.push_back(point.ExactSendAgain.front());
    // Reached only for a kept L, so this list stays in step with the points: of 1, 2, 3 with 2
    // left out, it gains 1 and 3.
    plan.SamplesPerPulse.push_back(samples);
  }
  return plan;
}

}  // namespace trelvane
