// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_curves.h"

#include "common/core/snr_curve.h"

namespace trelvane {

// Builds the curve one SNR at a time, in the order of snrDb. Each point starts from a fresh copy
// of the page's settings, so no deviation or threshold carries over from the previous SNR.
std::vector<AntipodalCurvePoint> AntipodalCurve(const ReceiverSettings& page,
                                                CurveThresholdRule rule,
                                                std::span<const double> snrDb, int pulsesPerPoint) {
  std::vector<AntipodalCurvePoint> curve;
  curve.reserve(snrDb.size());
  for (const double snr : snrDb) {
    AntipodalCurvePoint point;
    point.SnrDb = snr;
    point.Settings = page;
    point.Settings.StdS = DeviationAtSnr(page.PulseValue, snr);
    if (rule == CurveThresholdRule::Best) {
      // StdS must already be set for this SNR, because the threshold is derived from the point's
      // settings.
      const std::optional<double> best = BestAntipodalRunThreshold(point.Settings);
      // A skipped SNR makes the curve shorter than snrDb, so match points by SnrDb, not by index.
      if (!best) continue;
      point.Settings.G1S = *best;
    }
    point.Expected = ExpectedAntipodalRun(point.Settings, pulsesPerPoint);
    curve.push_back(point);
  }
  return curve;
}

}  // namespace trelvane
