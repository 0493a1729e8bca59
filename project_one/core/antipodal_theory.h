// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/receiver_settings.h"
#include "common/core/threshold_sweep.h"

#include <optional>

namespace trelvane {

// The exact counterparts of AntipodalAnalysis's numbers: pulses +A / -A (A = Mean) in continuous
// Gaussian noise of deviation s = Std > 0, thresholds +G1 / -G1, no grid. Q is GaussianQ and
// Phi GaussianPhi.
struct AntipodalTheory {
  double MaxDistrValue = 0;  // peak density 1 / (s sqrt(2 pi))
  double OverlapArea = 0;    // 2 Q(A / s)
  double PQError = 0;  // send-again request Phi((G1 + A) / s) - Phi((A - G1) / s); 0 for G1 <= 0
  double PAError = 0;  // direct wrong decision Q((G1 + A) / s)
  double PKError = 0;  // wrong sign of the resent copy Q(A / s)
  double Pe = 0;       // PKError * PQError + PAError
};

// The exact values at Mean, Std (> 0) and G1. A negative G1 has no send-again zone, as on the
// grid. PQError is taken as a difference of tails on the side where both are small, so it keeps
// its relative accuracy far out.
AntipodalTheory ExactAntipodal(double mean, double std, double g1);

// The G1 >= 0 of lowest exact Pe, and that Pe. Setting dPe/dG1 = 0 gives
// phi((G1 + A) / s) (1 - q) = q phi((A - G1) / s) with q = Q(A / s), that is
// G1* = s^2 / (2 A) ln((1 - q) / q); for A > 0 it is the only stationary point on G1 >= 0 and Pe
// falls before it and rises after it. ln q is taken from LogGaussianQ, so G1* stays finite where
// q underflows (A / s > 37.5; G1* tends to A / 4 there). std::nullopt when no single finite G1
// is best: Mean 0 (Pe = 1/2 at every G1) and a negative Mean (the stationary point is a maximum).
// Precondition: Std > 0.
std::optional<ThresholdPe> BestAntipodalThreshold(double mean, double std);

// The G1 >= 0 of lowest expected error ratio of a "Simulate" run (ExpectedAntipodalRun, as many
// +A as -A pulses) at the run's own settings. For noise of mean 0, with a decision value of
// deviation s / sqrt(n) (n = SamplesPerPulse, s = |StdS|) and a resend of one sample of
// deviation s, dPe/dG1 = 0 gives G1* = s^2 / (2 n A) ln((1 - q) / q), q = Q(A / s), the only
// minimum on G1 >= 0 (as for BestAntipodalThreshold, which it equals bit for bit at n = 1). With
// another MeanS the zone, still symmetric about 0, is not balanced between the two pulses and
// there is no closed form: the minimum is then found numerically (a scan, refined by golden
// sections, to about 1e-13 of A + |MeanS| + 8 s). std::nullopt for PulseValue <= 0 or StdS = 0 (no
// single finite G1 is best).
std::optional<double> BestAntipodalRunThreshold(const ReceiverSettings& settings);

// The expected outcome of a Project #1 "Simulate" run of pulseCount pulses.
struct AntipodalRunExpectation {
  double ErrorRatio = 0;      // the expected MeanError = TotalErrors / PulseCount
  double SendAgainRatio = 0;  // expected send-again requests / PulseCount
};

// Expectation for the run's own settings: pulses alternate +A (even p, ceil(N / 2) of them) and
// -A (odd p, floor(N / 2)). A pulse's decision value v (DecisionValueOf over SamplesPerPulse
// samples) gives +A when v >= G1S, else -A when v <= -G1S, else a send-again request, decided by
// ONE fresh sample signal + MeanS + StdS z (even when several samples are averaged): +A when it
// is >= 0, else -A. A pulse is wrong when its decision differs from its value, so A = 0 has no
// errors. G1S <= 0 has no send-again zone. StdS = 0 is the deterministic limit. No pulses give
// 0 and 0, as the run shows.
AntipodalRunExpectation ExpectedAntipodalRun(const ReceiverSettings& settings, int pulseCount);

}  // namespace trelvane
