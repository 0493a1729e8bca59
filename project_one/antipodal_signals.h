#pragma once

#include <vector>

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

}  // namespace trelvane
