// The Project #1 window's "Simulation" page: options, signal generation and detection.
#include "project_one/main_unit.h"

#include "common/system_page.h"
#include "common/vector_state.h"
#include "project_one/antipodal_detection.h"
#include "project_one/antipodal_signals.h"

#include <algorithm>
#include <utility>

using namespace trelvane;

namespace {
constexpr int kPageWidth = 666;
}  // namespace

void TForm1::BuildSimulationPage() {
  Signals = MakeSignalCharts(TabSheet2, kPageWidth);
  Chart5 = Signals.Chart5;
  Chart3 = Signals.Chart3;
  Chart4 = Signals.Chart4;
  BarSeries3 = Signals.BarSeries3;
  BarSeries1 = Signals.BarSeries1;
  BarSeries2 = Signals.BarSeries2;
  TrackBar1 = Signals.TrackBar1;
  Label6 = Signals.Label6;
  Gauge1 = MakeSimulationGauge(TabSheet2, kPageWidth);

  SimulationOptionsLook look;
  look.pulseValue = 2;
  look.thresholdText = "1,225";
  look.thresholdLabel = "Label7";
  look.samplesPerPulseLabel = "Label8";
  look.groupHeight = 88;
  Options = MakeSimulationOptions(TabSheet2, look);
  SpinEditSamples = Options.SpinEditSamples;
  EditMeanS = Options.EditMeanS;
  EditStdS = Options.EditStdS;
  SpinEditPulseLenght = Options.SpinEditPulseLenght;
  SpinEditPulseValue = Options.SpinEditPulseValue;
  EditG1S = Options.EditG1S;
  SpinEditSamplesPerPulse = Options.SpinEditSamplesPerPulse;
  CreateSignalsBtn = Options.CreateSignalsBtn;
  SimulationBtn = Options.SimulationBtn;

  Results =
      MakeDetectionLabels(TabSheet2, QPoint(8, 488), QStringLiteral("Number Of Pulses = -"),
                          QStringLiteral("Total Errors = -"), QStringLiteral("Mean Error = -"));
  Label11 = Results.Label11;
  Label9 = Results.Label9;
  Label10 = Results.Label10;
  Label12 = MakeLabel(TabSheet2, "Label12", QStringLiteral("Send Again Requests = -"), 200, 488);
}

void TForm1::ConnectSimulationHandlers() {
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  connect(CreateSignalsBtn, &QPushButton::clicked, this, &TForm1::CreateSignalsBtnClick);
  connect(SimulationBtn, &QPushButton::clicked, this, &TForm1::SimulationBtnClick);
}

void TForm1::TrackBar1Change() { ZoomSignalCharts(Signals); }

void TForm1::CreateSignalsBtnClick() {
  if (!ReadSimulationOptions()) return;
  CreateSignals(true, MeanS, StdS);
}

bool TForm1::ReadSimulationOptions() {
  if (!ReadSimulationFields(
          Options, {PulseValue, PulseLength, SamplesPerPulse, NumberOfSamples, MeanS, StdS, G1S})) {
    return false;
  }
  BoundSamplesPerPulse(Options, SamplesPerPulse);
  return true;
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
  TotalErrors = outcome.Result.TotalErrors;
  MeanError = outcome.Result.MeanError;
  WriteDetectionLabels(Results, outcome.Result);
  SetCaption(Label12,
             QStringLiteral("Send Again Requests = ") + QString::number(outcome.SendAgainRequests));
}
