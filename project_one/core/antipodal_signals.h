// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/drawn_train.h"
#include "common/core/pulse_train.h"
#include "common/core/receiver_settings.h"

namespace trelvane {

// Builds an antipodal pulse train with Gaussian noise of mean settings.MeanS and deviation
// settings.StdS. Reseeds the program's generator, resizes the arrays (and noise) to
// train.NumberOfSamples (keeping capacity), draws noise[i] = mean + deviation * z for
// i = 0, 1, ... in order (one deviate per sample, FillGauss, and no other draw), gives pulse p
// (samples p * PulseLength .. p * PulseLength + PulseLength - 1) the value +PulseValue for even p
// and -PulseValue for odd p, and sets Received = Signal + noise sample by sample. A deviation of 0
// makes Received exactly Signal + mean; a negative one is used as given. Only PulseValue, MeanS
// and StdS of the settings are read.
// Precondition: SampleCountFits(train.NumberOfSamples, train.PulseLength).
void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            SampleArray& noise);

// The same train, kept for the charts as a drawing: the noise into drawn.Noise, one value per pulse
// into drawn.PulseValues, and drawn.PulseLength set.
void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            DrawnTrain& drawn);

// The same without keeping the noise, for runs that do not show it: from the same generator state
// it gives exactly the Signal and Received of the overloads above, and it is faster since the noise
// is never stored on its own.
void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays);

// The same train without the noise kept, calling blockDone as each block of pulses is complete
// (see PulseBlockDone); blockDone may draw single deviates and uniform integers, but no deviates
// of whole trains (FillGauss), whose stream is the noise's.
void CreateAntipodalSignals(const ReceiverSettings& settings, TrainShape train, TrainArrays arrays,
                            const PulseBlockDone& blockDone);

}  // namespace trelvane
