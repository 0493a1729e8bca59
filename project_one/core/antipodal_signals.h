#pragma once

#include <vector>

#include "common/core/pulse_train.h"

namespace trelvane {

// Builds an antipodal pulse train with Gaussian noise. Reseeds the program's generator, resizes the
// three vectors to numberOfSamples (keeping capacity), draws noise[i] = mean + deviation * z for
// i = 0, 1, ... in order (one deviate per sample and no other draw), gives pulse p (samples
// p * pulseLength .. p * pulseLength + pulseLength - 1) the value +pulseValue for even p and
// -pulseValue for odd p, and sets received = signal + noise sample by sample. A deviation of 0
// makes received exactly signal + mean; a negative one is used as given.
// Precondition: SampleCountFits(numberOfSamples, pulseLength).
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received, std::vector<double>& noise);

// The same without keeping the noise, for runs that do not show it: from the same generator state
// it gives exactly the signal and received of the overload above, and it is faster since the noise
// is never stored on its own.
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received);

// The same train without the noise kept, calling blockDone as each block of pulses is complete
// (see PulseBlockDone); blockDone must not draw from the program's generator.
void CreateAntipodalSignals(int numberOfSamples, int pulseLength, int pulseValue, double mean,
                            double deviation, std::vector<double>& signal,
                            std::vector<double>& received, const PulseBlockDone& blockDone);

}  // namespace trelvane
