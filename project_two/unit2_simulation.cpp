// The Project #2 window's "Simulation" page: options with the prior bar, signal generation with
// the realised priors, and detection against the single threshold.
#include "project_two/unit2.h"

#include "common/ui/locale_number.h"
#include "common/window/simulation_page_steps.h"
#include "common/window/system_page.h"
#include "common/core/vector_state.h"
#include "project_two/core/on_off_detection.h"

#include <algorithm>
#include <utility>

using namespace trelvane;

namespace {
constexpr int kPageWidth = 669;
}  // namespace

void TForm2::BuildSimulationPage() {
  BuildSimulationPageControls(*this, {.width = kPageWidth,
                                      .look = {.pulseValue = 5,
                                               .thresholdText = "2,5",
                                               .thresholdLabel = "Label12",
                                               .samplesPerPulseLabel = "Label13",
                                               .groupHeight = 91,
                                               .systemInputX = 115,
                                               .priorRow = true},
                                      .results = QPoint(8, 504),
                                      .pulsesCaption = QStringLiteral("Number Of Pulses :"),
                                      .errorsCaption = QStringLiteral("Total Errors :"),
                                      .meanCaption = QStringLiteral("Mean Error :")});
  Label7 = Options.Label7;
  TrackBarPithS = Options.TrackBarPithS;
  Label15 = Options.Label15;
  Label8 = MakeLabel(TabSheet2, "Label8", QStringLiteral("Real P1 = "), 240, 504);
  Label14 = MakeLabel(TabSheet2, "Label14", QStringLiteral("Real P2 = "), 240, 520);
}

void TForm2::ConnectSimulationHandlers() {
  ConnectSimulationControls(*this);
  TrackBarPithS->OnChange = [this] { TrackBarPithSChange(); };
}

void TForm2::TrackBar1Change() { ZoomSignalCharts(Signals); }

void TForm2::TrackBarPithSChange() {
  P1S = TrackBarPithS->Position() / 100.0;
  SetCaption(Label7, QStringLiteral("P1=") + FloatToStr(P1S));
  SetCaption(Label15, QStringLiteral("P2=") + FloatToStr(1 - P1S));
}

void TForm2::CreateSignalsBtnClick() { DrawSignalsFromOptions(*this); }

bool TForm2::ReadSimulationOptions() {
  // The prior after the three edits and before the samples-per-pulse bound.
  return ReadSimulationPage(*this, [this] { P1S = TrackBarPithS->Position() / 100.0; });
}

void TForm2::CreateSignals(bool draw, double mean, double deviation) {
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  // A dirty upper AVX state, which GUI code may leave, slows the noise generator several times.
  ClearUpperVectorState();
  if (!draw) {
    // Nothing shows the noise of an undrawn generation, so it is never stored on its own.
    WriteRealPriors(CreateOnOffSignals(NumberOfSamples, PulseLength, PulseValue, P1S, mean,
                                       deviation, Signal, Received));
    return;
  }
  std::vector<double> noise;
  WriteRealPriors(CreateOnOffSignals(NumberOfSamples, PulseLength, PulseValue, P1S, mean, deviation,
                                     Signal, Received, noise));
  // In double: a pulse value typed but never committed may be as large as an int.
  DrawSignalCharts(Signals, -1, PulseValue + 1.0, std::move(noise), Signal, Received);
}

void TForm2::WriteRealPriors(const PulseCounts& counts) {
  const double ratio = static_cast<double>(counts.Ones) / (counts.Ones + counts.Zeros);
  SetCaption(Label8, QStringLiteral("Real P1 = %1 (%2)").arg(FloatToStr(ratio)).arg(counts.Ones));
  SetCaption(Label14,
             QStringLiteral("Real P2 = %1 (%2)").arg(FloatToStr(1 - ratio)).arg(counts.Zeros));
}

void TForm2::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;

  // An entry below 1 typed but never committed averages one sample, as its correction would.
  const int averaged = std::clamp(SamplesPerPulse, 1, PulseLength);
  // Generation without drawing and the decisions in one pass over memory: the same train, counts
  // and decisions as generating first and deciding afterwards, with the gauge up throughout.
  OnOffOutcome outcome;
  RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
    outcome = SimulateOnOff(NumberOfSamples, PulseLength, PulseValue, P1S, MeanS, StdS, averaged,
                            G1S, Signal, Received, Decisions, Reconstructed, progress);
  });
  WriteRealPriors(outcome.Counts);
  ApplyDetectionResult(*this, outcome.Result);
}
