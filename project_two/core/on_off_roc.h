// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace trelvane {

// One operating point of the on-off receiver (pulses A and 0 in Gaussian noise of deviation s,
// decided A from the threshold G up): the false-alarm probability Q(G / s), a 0 decided A (the
// Theory page's PE0 Error), and the detection probability Q((G - A) / s), an A decided A.
struct RocPoint {
  double Threshold = 0;
  double FalseAlarm = 0;
  double Detection = 0;
};

// The operating point at threshold g for amplitude `mean` and deviation `std` > 0.
RocPoint OnOffRocPoint(double mean, double std, double g);

// Thresholds the ROC sweeps beyond both pulses, in deviations: Q(8) is about 6e-16, so the sweep
// reaches both corners to within a pixel.
inline constexpr double kRocReach = 8;

// The receiver operating characteristic: G from min(0, A) - kRocReach s to max(0, A) + kRocReach s
// in `steps` (>= 1) equal steps, steps + 1 points in order of rising G (falling false alarms),
// between the limits of G = -inf, (1, 1), first, and G = +inf, (0, 0), last.
std::vector<RocPoint> OnOffRoc(double mean, double std, int steps);

}  // namespace trelvane
