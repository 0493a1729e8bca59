// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/neyman_pearson.h"

#include "common/core/decision_value.h"
#include "common/core/gaussian_tail.h"

#include <algorithm>
#include <numbers>

namespace trelvane {

std::optional<NeymanPearsonPoint> NeymanPearsonAt(const ReceiverSettings& settings,
                                                  double falseAlarmRate) {
  if (!(falseAlarmRate > 0.0 && falseAlarmRate < 1.0) || settings.StdS == 0.0) return std::nullopt;
  const DecisionValueLaw zero =
      DecisionValueOf(0.0, settings.MeanS, settings.StdS, std::max(settings.SamplesPerPulse, 1));
  const double z = InverseGaussianQ(falseAlarmRate);
  NeymanPearsonPoint point;
  point.Threshold = zero.Centre + zero.Deviation * z;
  point.Sensitivity = settings.PulseValue / zero.Deviation;
  // (G - m - A) / s_n = z - d': the detection needs no cancellation of G against A.
  point.Detection = GaussianQ(z - point.Sensitivity);
  point.RocArea = GaussianPhi(point.Sensitivity / std::numbers::sqrt2);
  return point;
}

}  // namespace trelvane
