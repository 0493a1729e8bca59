#pragma once

#include "common/core/drawn_train.h"
#include "common/core/pulse_train.h"

namespace trelvane {

// Builds an antipodal pulse train with Gaussian noise. Reseeds the program's generator, resizes the
// three vectors to numberOfSamples (keeping capacity), draws noise[i] = mean + deviation * z for
// i = 0, 1, ... in order (one deviate per sample, FillGauss, and no other draw), gives pulse p
// (samples p * pulseLength .. p * pulseLength + pulseLength - 1) the value +pulseValue for even p
// and -pulseValue for odd p, and sets received = signal + noise sample by sample. A deviation of 0
// makes received exactly signal + mean; a negative one is used as given.
// Precondition: SampleCountFits(numberOfSamples, pulseLength).
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            SampleArray& noise);

// The same train, kept for the charts as a drawing: the noise into drawn.noise, one value per pulse
// into drawn.pulseValues, and drawn.pulseLength set.
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            DrawnTrain& drawn);

// The same without keeping the noise, for runs that do not show it: from the same generator state
// it gives exactly the signal and received of the overloads above, and it is faster since the noise
// is never stored on its own.
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received);

// The same train without the noise kept, calling blockDone as each block of pulses is complete
// (see PulseBlockDone); blockDone may draw single deviates and uniform integers, but no deviates
// of whole trains (FillGauss), whose stream is the noise's.
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, SampleArray& signal, SampleArray& received,
                            const PulseBlockDone& blockDone);

}  // namespace trelvane
