// The Project #1 window's "Simulation" page: signal generation and detection with send-again
// requests.
#include "common/core/vector_state.h"
#include "common/ui/widgets.h"
#include "common/window/simulation_run.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "project_one/main_unit.h"

#include <utility>

using namespace trelvane;

void TForm1::CreateSignals(bool draw, double mean, double deviation) {
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  // A dirty upper AVX state, which GUI code may leave, slows the noise generator several times.
  ClearUpperVectorState();
  if (!draw) {
    // Nothing shows the noise of an undrawn generation, so it is never stored on its own.
    CreateAntipodalSignals(NumberOfSamples, PulseLength, PulseValue, mean, deviation, Signal,
                           Received);
    return;
  }
  std::vector<double> noise;
  CreateAntipodalSignals(NumberOfSamples, PulseLength, PulseValue, mean, deviation, Signal,
                         Received, noise);
  const double top = PulseValue + 1.0;
  DrawSignals(-top, top, std::move(noise));
}

void TForm1::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  CreateSignals(false, MeanS, StdS);

  AntipodalOutcome outcome;
  RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
    outcome = DecideAntipodal(Signal, Received, PulseLength, SamplesPerPulse, PulseValue, G1S,
                              MeanS, StdS, Decisions, Reconstructed, progress);
  });
  ApplyDetectionResult(outcome.Result);
  SetCaption(Label12,
             QStringLiteral("Send Again Requests = ") + QString::number(outcome.SendAgainRequests));
}
