#include "project_two/core/on_off_detection.h"

#include <algorithm>

namespace trelvane {
namespace {

// pulseValue from g1s up, else 0. A product rather than a choice: the comparison is as good as
// random, and a branch on it would be mispredicted half the time.
std::int32_t OnOffDecision(double value, double g1s, int pulseValue) {
  return static_cast<std::int32_t>(value >= g1s) * pulseValue;
}

}  // namespace

DetectionResult DecideOnOff(const SampleArray& signal, const SampleArray& received, int pulseLength,
                            int samplesPerPulse, int pulseValue, double g1s,
                            DecisionArray& decisions, DecisionArray& reconstructed,
                            const ProgressCallback& progress) {
  return DecideEveryPulse(
      std::span<const double>(signal), std::span<const double>(received), pulseLength,
      samplesPerPulse, decisions, reconstructed, progress,
      [&](int, const double& value) { return OnOffDecision(value, g1s, pulseValue); });
}

OnOffOutcome SimulateOnOff(int numberOfSamples, int pulseLength, int pulseValue, double p1s,
                           double meanS, double stdS, int samplesPerPulse, double g1s,
                           SampleArray& signal, SampleArray& received, DecisionArray& decisions,
                           DecisionArray& reconstructed, const ProgressCallback& progress) {
  const auto count = static_cast<std::size_t>(std::max(numberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  DetectionRun<const double> run(count, pulseLength, samplesPerPulse, decisions, reconstructed,
                                 progress);
  OnOffOutcome outcome;
  outcome.Counts =
      CreateOnOffSignals(numberOfSamples, pulseLength, pulseValue, p1s, meanS, stdS, signal,
                         received, [&](const TrainBlock& block) {
                           run.BuildValues(block.FirstPulse, block.EndPulse, block.Received);
                           for (int p = block.FirstPulse; p < block.EndPulse; ++p) {
                             const auto inBlock = static_cast<std::size_t>(p - block.FirstPulse);
                             run.Decide(p, OnOffDecision(run.Value(p), g1s, pulseValue),
                                        block.Signal.data() + inBlock * length);
                             run.PulseDone(p);
                           }
                         });
  outcome.Result = run.Result();
  return outcome;
}

}  // namespace trelvane
