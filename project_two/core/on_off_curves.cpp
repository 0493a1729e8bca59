// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_curves.h"

#include "common/core/snr_curve.h"
#include "project_two/core/on_off_theory.h"

#include <optional>

namespace trelvane {

// Each SNR starts from a fresh copy of the page's settings, so nothing carries over from one point
// to the next.
std::vector<OnOffCurvePoint> OnOffCurve(const ReceiverSettings& page, CurveThresholdRule rule,
                                        std::span<const double> snrDb) {
  std::vector<OnOffCurvePoint> curve;
  curve.reserve(snrDb.size());
  for (const double snr : snrDb) {
    OnOffCurvePoint point;
    point.SnrDb = snr;
    point.Settings = page;
    // Set before the threshold is chosen, because MapOnOffRunThreshold reads the settings of this
    // SNR.
    point.Settings.StdS = DeviationAtSnr(page.PulseValue, snr);
    if (rule == CurveThresholdRule::Best) {
      const std::optional<double> map = MapOnOffRunThreshold(point.Settings);
      // The result can be shorter than snrDb, so callers must pair by SnrDb, not by index.
      if (!map) continue;
      point.Settings.G1S = *map;
    }
    point.ExpectedError = ExpectedOnOffErrorProbability(point.Settings);
    curve.push_back(point);
  }
  return curve;
}

}  // namespace trelvane
