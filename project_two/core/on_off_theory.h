// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/receiver_settings.h"
#include "common/core/threshold_sweep.h"

#include <optional>

namespace trelvane {

// The exact counterparts of OnOffAnalysis's numbers: pulses A (= Mean, prior P1) and 0 (prior P2)
// in continuous Gaussian noise of deviation s = Std > 0, one threshold G1, no grid. Q is
// GaussianQ and Phi GaussianPhi.
struct OnOffTheory {
  double MaxDistrValue = 0;  // peak density 1 / (s sqrt(2 pi))
  double PE0Error = 0;       // pulse 0 decided as A: Q(G1 / s)
  double PE1Error = 0;       // pulse A decided as 0: Phi((G1 - A) / s)
  double Pe = 0;             // P2 * PE0Error + P1 * PE1Error
};

// The exact values at Mean, Std (> 0), G1 and the priors, used as given.
OnOffTheory ExactOnOff(double mean, double std, double g1, double p1, double p2);

// The MAP threshold G1* = A / 2 + s^2 / A ln(P2 / P1), where P1 f1 and P2 f0 cross, and the exact
// Pe there: for A > 0 and both priors positive, the only stationary point of Pe, which falls
// before it and rises after it. std::nullopt when no single finite G1 is best: a prior of 0 or
// less (Pe falls all the way to one end), Mean 0 (Pe is monotone, or constant when P1 = P2) and
// a negative Mean (the stationary point is a maximum). Precondition: Std > 0.
std::optional<ThresholdPe> MapOnOffThreshold(double mean, double std, double p1, double p2);

// The expected MeanError (TotalErrors / PulseCount) of a Project #2 "Simulate" run for its own
// settings and its realised mix of pulses (counts.Ones of value A, counts.Zeros of value 0). A
// pulse's decision value v (DecisionValueOf over SamplesPerPulse samples) gives A when
// v >= G1S, else 0; a pulse is wrong when its decision differs from its value, so A = 0 has no
// errors. StdS = 0 is the deterministic limit. No pulses give 0, as the run shows.
double ExpectedOnOffErrorRatio(const ReceiverSettings& settings, PulseCounts counts);

// The probability that a pulse of a run is decided wrongly when each pulse is on with
// probability P1S (0 to 1) and off otherwise: P1S P(v < G1S | on) + (1 - P1S) P(v >= G1S | off),
// the pulse errors as in ExpectedOnOffErrorRatio (the same probabilities, weighted by the prior
// instead of a realised mix). A = 0 has no errors.
double ExpectedOnOffErrorProbability(const ReceiverSettings& settings);

// The MAP threshold of a run's decision values for the prior P1 = P1S of an on pulse (P2 = 1 - P1):
// the values are normal about MeanS and A + MeanS with deviation s = |StdS| / sqrt(n) (n =
// SamplesPerPulse), so G1* = MeanS + A / 2 + s^2 / A ln(P2 / P1), the threshold of lowest
// ExpectedOnOffErrorProbability; at MeanS 0 and one sample it equals MapOnOffThreshold's bit for
// bit. std::nullopt when no single finite G1 is best: PulseValue <= 0, a prior of 0 or 1 (or
// outside), or StdS = 0.
std::optional<double> MapOnOffRunThreshold(const ReceiverSettings& settings);

}  // namespace trelvane
