#include "project_one/core/antipodal_detection.h"

#include <algorithm>
#include <optional>

#include "common/core/random_generator.h"
#include "project_one/core/antipodal_signals.h"

namespace trelvane {
namespace {

// The decision made at once: +pulseValue from g1s up, -pulseValue from -g1s down, none inside the
// send-again zone between them.
std::optional<std::int32_t> DecisionAtOnce(double value, double g1s, int pulseValue) {
  if (value >= g1s) {
    return pulseValue;
  }
  if (value <= -g1s) {
    return -pulseValue;
  }
  return std::nullopt;
}

}  // namespace

std::int32_t SendAgain(int p, std::span<const double> signal, int pulseLength, int pulseValue,
                       double meanS, double stdS, double& decisionValue) {
  const double noise = RandomGauss(meanS, stdS);
  const double resent =
      signal[static_cast<std::size_t>(p) * static_cast<std::size_t>(pulseLength)] + noise;
  decisionValue = resent;
  return resent >= 0 ? pulseValue : -pulseValue;
}

AntipodalOutcome DecideAntipodal(const SampleArray& signal, SampleArray& received, int pulseLength,
                                 int samplesPerPulse, int pulseValue, double g1s, double meanS,
                                 double stdS, DecisionArray& decisions,
                                 DecisionArray& reconstructed, const ProgressCallback& progress) {
  AntipodalOutcome outcome;
  const std::span<const double> clean(signal);
  outcome.Result =
      DecideEveryPulse(clean, std::span<double>(received), pulseLength, samplesPerPulse, decisions,
                       reconstructed, progress, [&](int p, double& value) -> std::int32_t {
                         if (const auto decision = DecisionAtOnce(value, g1s, pulseValue)) {
                           return *decision;
                         }
                         ++outcome.SendAgainRequests;
                         return SendAgain(p, clean, pulseLength, pulseValue, meanS, stdS, value);
                       });
  return outcome;
}

AntipodalOutcome SimulateAntipodal(int numberOfSamples, int pulseLength, int pulseValue,
                                   double meanS, double stdS, int samplesPerPulse, double g1s,
                                   SampleArray& signal, SampleArray& received,
                                   DecisionArray& decisions, DecisionArray& reconstructed,
                                   const ProgressCallback& progress) {
  const auto count = static_cast<std::size_t>(std::max(numberOfSamples, 0));
  const auto length = static_cast<std::size_t>(pulseLength);
  DetectionRun<double> run(count, pulseLength, samplesPerPulse, decisions, reconstructed, progress);
  AntipodalOutcome outcome;
  CreateAntipodalSignals(
      numberOfSamples, pulseLength, pulseValue, meanS, stdS, signal, received,
      [&](const TrainBlock& block) {
        run.BuildValues(block.FirstPulse, block.EndPulse, block.Received);
        for (int p = block.FirstPulse; p < block.EndPulse; ++p) {
          const int inBlock = p - block.FirstPulse;
          double& value = run.Value(p);
          std::int32_t decision = 0;
          if (const auto atOnce = DecisionAtOnce(value, g1s, pulseValue)) {
            decision = *atOnce;
          } else {
            ++outcome.SendAgainRequests;
            decision =
                SendAgain(inBlock, block.Signal, pulseLength, pulseValue, meanS, stdS, value);
          }
          run.Decide(p, decision, block.Signal.data() + static_cast<std::size_t>(inBlock) * length);
          run.PulseDone(p);
        }
      });
  outcome.Result = run.Result();
  return outcome;
}

}  // namespace trelvane
