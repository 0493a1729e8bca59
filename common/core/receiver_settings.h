// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pulse_detection.h"
#include "common/core/pulse_train.h"

namespace trelvane {

// A receiver's settings as the "Simulation" page holds them: everything a generation, a run, its
// expectation and a curve point depend on, in one value for both receivers.
struct ReceiverSettings {
  int PulseValue = 0;       // A, the pulses' amplitude
  double MeanS = 0;         // noise mean
  double StdS = 0;          // noise deviation; a negative one is the same law as its absolute value
  double G1S = 0;           // threshold (may be negative)
  int SamplesPerPulse = 1;  // leading samples averaged into a decision value, 1..PulseLength
  double P1S = 0.5;         // on-off receiver only: the probability that a pulse is A, not 0
};

// How many pulses of each kind a generation of the on-off receiver drew: Ones of value A, Zeros
// of value 0.
struct PulseCounts {
  int Ones = 0;
  int Zeros = 0;
};

}  // namespace trelvane
