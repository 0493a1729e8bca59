// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/drawn_train.h"
#include "common/core/pulse_train.h"
#include "common/core/receiver_settings.h"

namespace trelvane {

// The draw range n for a prior p1s: 100 / p1s rounded to the nearest integer, ties to even
// (0.32 -> 312, 0.03 -> 3333, 0.99 -> 101, 1 -> 100). A pulse is on when a uniform draw from
// 0..n-1 is below 100, with probability 100 / n. For p1s in (0, 1]; results are kept within
// 1..INT_MAX so that a draw is always possible.
int DrawRange(double p1s);

// Builds an on-off pulse train with Gaussian noise of mean settings.MeanS and deviation
// settings.StdS. Reseeds the program's generator, resizes the arrays (and noise) to
// train.NumberOfSamples (keeping capacity), draws noise[i] = mean + deviation * z for
// i = 0, 1, ... in order (one deviate per sample, FillGauss), and the pulses, as if after all the
// noise (their draws come from the uniform integers, a stream of their own): with P1S exactly 0
// no number is drawn and every pulse is 0; otherwise pulse p = 0, 1, ... in order takes one
// RandomInt(DrawRange(P1S)) and is PulseValue when that is below 100, else 0. Received =
// Signal + noise. Returns the counts of on and off pulses, which add up to the pulse count. Only
// PulseValue, MeanS, StdS and P1S of the settings are read.
// Precondition: SampleCountFits(train.NumberOfSamples, train.PulseLength).
PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, SampleArray& noise);

// The same train, kept for the charts as a drawing: the noise into drawn.Noise, one value per pulse
// into drawn.PulseValues, and drawn.PulseLength set.
PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, DrawnTrain& drawn);

// The same without keeping the noise, for runs that do not show it: from the same generator state
// it gives exactly the Signal, Received and counts of the overloads above, and it is faster since
// the noise is never stored on its own.
PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays);

// The same train without the noise kept, calling blockDone as each block of pulses is complete
// (see PulseBlockDone); blockDone may draw single deviates and uniform integers, but no deviates
// of whole trains (FillGauss), whose stream is the noise's.
PulseCounts CreateOnOffSignals(const ReceiverSettings& settings, TrainShape train,
                               TrainArrays arrays, const PulseBlockDone& blockDone);

}  // namespace trelvane
