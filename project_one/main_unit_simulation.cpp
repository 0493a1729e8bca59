// The Project #1 window's "Simulation" page: options, signal generation and detection.
#include "project_one/main_unit.h"

#include "common/window/simulation_page_steps.h"
#include "common/window/system_page.h"
#include "common/core/vector_state.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"

#include <algorithm>
#include <utility>

using namespace trelvane;

namespace {
constexpr int kPageWidth = 666;
}  // namespace

void TForm1::BuildSimulationPage() {
  BuildSimulationPageControls(*this, {.width = kPageWidth,
                                      .look = {.pulseValue = 2,
                                               .thresholdText = "1,225",
                                               .thresholdLabel = "Label7",
                                               .samplesPerPulseLabel = "Label8",
                                               .groupHeight = 88},
                                      .results = QPoint(8, 488),
                                      .pulsesCaption = QStringLiteral("Number Of Pulses = -"),
                                      .errorsCaption = QStringLiteral("Total Errors = -"),
                                      .meanCaption = QStringLiteral("Mean Error = -")});
  Label12 = MakeLabel(TabSheet2, "Label12", QStringLiteral("Send Again Requests = -"), 200, 488);
}

void TForm1::ConnectSimulationHandlers() { ConnectSimulationControls(*this); }

void TForm1::TrackBar1Change() { ZoomSignalCharts(Signals); }

void TForm1::CreateSignalsBtnClick() { DrawSignalsFromOptions(*this); }

bool TForm1::ReadSimulationOptions() {
  return ReadSimulationPage(*this, [] {});
}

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
  // In double: a pulse value typed but never committed may be as large as an int.
  const double top = PulseValue + 1.0;
  DrawSignalCharts(Signals, -top, top, std::move(noise), Signal, Received);
}

void TForm1::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  CreateSignals(false, MeanS, StdS);

  // An entry below 1 typed but never committed averages one sample, as its correction would.
  const int averaged = std::clamp(SamplesPerPulse, 1, PulseLength);
  AntipodalOutcome outcome;
  RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
    outcome = DecideAntipodal(Signal, Received, PulseLength, averaged, PulseValue, G1S, MeanS, StdS,
                              Decisions, Reconstructed, progress);
  });
  ApplyDetectionResult(*this, outcome.Result);
  SetCaption(Label12,
             QStringLiteral("Send Again Requests = ") + QString::number(outcome.SendAgainRequests));
}
