// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Simulation" page both exercise windows share: the signal charts with their zoom bar, the
// gauge, the option groups, the result labels, the reading of the options and the drawing of a
// generation.
#include "common/core/vector_state.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "common/window/exercise_window.h"
#include "common/window/simulation_run.h"

#include <QGroupBox>

#include <utility>

namespace trelvane {

namespace {

constexpr int kChartHeight = 112;
constexpr double kAxisLeft = -2;
constexpr double kInitialAxisRight = 500;

Chart* MakeSignalChart(QWidget* group, const char* name, const QString& title, int top, int width) {
  auto* chart = MakeExportableChart(group);
  chart->setObjectName(QString::fromLatin1(name));
  chart->setAccessibleName(title);
  chart->setGeometry(2, top, width, kChartHeight);
  chart->SetTitle(title);
  chart->SetGridVisible(false);
  // The maximum first: from the initial 0..1 the minimum can then go below 0.
  chart->BottomAxis().SetMaximum(kInitialAxisRight);
  chart->BottomAxis().SetMinimum(kAxisLeft);
  return chart;
}

}  // namespace

void ExerciseWindow::BuildSimulationPage() {
  const int width = look_.SimulationWidth;
  // The charts, stacked from the top of GroupBox4, with the zoom bar under them. Before the first
  // drawing the horizontal axes run from -2 to 500 and the Signal chart's vertical axis from 0 to
  // 846; the Noise and Signal + Noise charts fit their vertical axes to the data.
  GroupBox4 = MakeGroupBox(TabSheet2, "GroupBox4", QString(), QRect(0, 0, width, 378));
  const int chartWidth = width - 4;
  Chart5 = MakeSignalChart(GroupBox4, "Chart5", QStringLiteral("Signal"), 15, chartWidth);
  Chart3 = MakeSignalChart(GroupBox4, "Chart3", QStringLiteral("Noise"), 127, chartWidth);
  Chart4 = MakeSignalChart(GroupBox4, "Chart4", QStringLiteral("Signal + Noise"), 239, chartWidth);
  Chart5->LeftAxis().SetMaximum(846);
  Chart5->LeftAxis().SetMinimum(0);
  Chart3->LeftAxis().SetAutomatic(true);
  Chart4->LeftAxis().SetAutomatic(true);
  BarSeries3 = Chart5->AddSampleSeries(shownPalette_->Signal);
  BarSeries1 = Chart3->AddSampleSeries(shownPalette_->Noise);
  BarSeries2 = Chart4->AddSampleSeries(shownPalette_->Received);
  ShareLeftMargin({Chart5, Chart3, Chart4});

  TrackBar1 = new TrackBar(GroupBox4, 10, 10000, 500);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setAccessibleName(QStringLiteral("Zoom"));
  TrackBar1->setGeometry(32, 353, 529, 16);
  TrackBar1->setPageStep(10);
  TrackBar1->setSingleStep(1);
  TrackBar1->setTickPosition(QSlider::NoTicks);
  Label6 = MakeLabel(GroupBox4, "Label6", QString(), 580, 355);
  // The label holds a bare number: a screen reader also says what it counts.
  Label6->setAccessibleDescription(QStringLiteral("Samples in view"));

  Gauge1 = new Gauge(TabSheet2);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(0, 378, width, 14);
  Gauge1->hide();

  const SimulationOptionsLook& options = look_.Options;
  const auto groupAt = [&](const char* name, const QString& caption, int x) {
    return MakeGroupBox(TabSheet2, name, caption,
                        QRect(x, kOptionGroupTop, kOptionGroupWidth, options.GroupHeight));
  };
  GroupBox5 = groupAt("GroupBox5", QStringLiteral("Noise Options"), 0);
  SpinEditSamples = AddSpinRow(GroupBox5, "Label1", QStringLiteral("Number Of Samples :"),
                               "SpinEditSamples", QStringLiteral("Number Of Samples"), 0,
                               kOptionInputX, 10, kMaxNumberOfSamples, 100, 10000);
  EditMeanS = AddEditRow(GroupBox5, "Label2", QStringLiteral("Mean Value :"), "EditMeanS",
                         QStringLiteral("Mean Value"), 1, kOptionInputX, QStringLiteral("0"));
  EditStdS =
      AddEditRow(GroupBox5, "Label3", QStringLiteral("S. Deviation :"), "EditStdS",
                 QStringLiteral("S. Deviation"), 2, kOptionInputX, LocalDesignNumber("1,414"));

  GroupBox6 = groupAt("GroupBox6", QStringLiteral("Signal Options"), kOptionGroupWidth);
  SpinEditPulseLenght =
      AddSpinRow(GroupBox6, "Label4", QStringLiteral("Pulse Length :"), "SpinEditPulseLenght",
                 QStringLiteral("Pulse Length"), 0, kOptionInputX, 5, 100, 5, 5);
  SpinEditPulseValue =
      AddSpinRow(GroupBox6, "Label5", QStringLiteral("Pulse Value :"), "SpinEditPulseValue",
                 QStringLiteral("Pulse Value"), 1, kOptionInputX, 1, 100, 1, options.PulseValue);

  GroupBox7 = groupAt("GroupBox7", QStringLiteral("System Options"), 2 * kOptionGroupWidth);
  EditG1S = AddEditRow(GroupBox7, options.ThresholdLabel, QStringLiteral("Threshold (G1) :"),
                       "EditG1S", QStringLiteral("Threshold (G1)"), 0, options.SystemInputX,
                       LocalDesignNumber(options.ThresholdText));
  SpinEditSamplesPerPulse =
      AddSpinRow(GroupBox7, options.SamplesPerPulseLabel, QStringLiteral("Samples / Pulse :"),
                 "SpinEditSamplesPerPulse", QStringLiteral("Samples / Pulse"), 1,
                 options.SystemInputX, 1, 100, 1, 1);

  CreateSignalsBtn = MakeButton(TabSheet2, "CreateSignalsBtn", QStringLiteral("Draw Signals"),
                                QRect(584, 400, 77, 25));
  SimulationBtn =
      MakeButton(TabSheet2, "SimulationBtn", QStringLiteral("Simulate"), QRect(584, 432, 77, 25));

  constexpr int kResultPitch = 16;
  const QPoint first = look_.Results;
  Label11 = MakeLabel(TabSheet2, "Label11", look_.PulsesCaption, first.x(), first.y());
  Label9 = MakeLabel(TabSheet2, "Label9", look_.ErrorsCaption, first.x(), first.y() + kResultPitch);
  Label10 =
      MakeLabel(TabSheet2, "Label10", look_.MeanCaption, first.x(), first.y() + 2 * kResultPitch);
}

void ExerciseWindow::SetSimulationDefaults() {
  // Re-read as it stands: a reset does not go back to 10000 samples.
  NumberOfSamples = SpinEditSamples->Value();
  TrackBar1->SetPosition(500);
  Label6->setText(QString::number(TrackBar1->Position()));
  Label6->adjustSize();
}

void ExerciseWindow::TrackBar1Change() {
  const int position = TrackBar1->Position();
  Chart3->BottomAxis().SetMaximum(position);
  Chart4->BottomAxis().SetMaximum(position);
  Chart5->BottomAxis().SetMaximum(position);
  SetCaption(Label6, QString::number(position));
}

bool ExerciseWindow::ReadSimulationOptions() {
  // A spin edit reads as it shows: the integer typed brought into its range, or its minimum for
  // a text that is not an integer.
  PulseValue = SpinEditPulseValue->Value();
  PulseLength = SpinEditPulseLenght->Value();
  SamplesPerPulse = SpinEditSamplesPerPulse->Value();
  NumberOfSamples = SpinEditSamples->Value();
  // Each field is assigned as soon as its text converts, so a later failure leaves it set.
  for (const auto& [edit, field] :
       {std::pair{EditMeanS, &MeanS}, std::pair{EditStdS, &StdS}, std::pair{EditG1S, &G1S}}) {
    const std::optional<double> value = ConvertEdit(*edit);
    if (!value) return false;
    *field = *value;
  }
  ReadOwnOptions();
  // Samples per pulse never exceed the pulse length; equal values are left alone.
  if (SpinEditSamplesPerPulse->Value() > SpinEditPulseLenght->Value()) {
    SpinEditSamplesPerPulse->SetValue(SpinEditPulseLenght->Value());
    SamplesPerPulse = SpinEditSamplesPerPulse->Value();
  }
  return true;
}

ReceiverSettings ExerciseWindow::SimulationSettingsOf(double mean, double deviation) const {
  return {.PulseValue = PulseValue,
          .MeanS = mean,
          .StdS = deviation,
          .G1S = G1S,
          .SamplesPerPulse = SamplesPerPulse,
          .P1S = P1S};
}

void ExerciseWindow::CreateSignals(bool draw, double mean, double deviation) {
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  if (draw) {
    MakeRoomForDrawing();
  } else {
    MakeRoomForTrain();
  }
  // A dirty upper AVX state, which GUI code may leave, slows the noise generator several times.
  ClearUpperVectorState();
  const ReceiverSettings settings = SimulationSettingsOf(mean, deviation);
  // Nothing shows the noise of an undrawn generation, so it is then never stored on its own.
  ShowOwnResults(receiver_->Generate(settings, {NumberOfSamples, PulseLength}, {Signal, Received},
                                     draw ? &Drawing() : nullptr));
  if (!draw) return;
  const SignalRange range = receiver_->SignalChartRange(settings);
  DrawSignals(range.Bottom, range.Top);
}

void ExerciseWindow::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  GenerateWithSeed([this] {
    RunUnlessOutOfMemory([this] {
      MakeRoomForRun();
      // Generation without drawing and the decisions in one pass over memory: the same train and
      // decisions as generating first and deciding afterwards, with the gauge up throughout.
      const ReceiverSettings settings = SimulationSettingsOf(MeanS, StdS);
      RunOutcome outcome;
      RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
        outcome = receiver_->Simulate(settings, {NumberOfSamples, PulseLength}, {Signal, Received},
                                      {Decisions, Reconstructed}, progress);
      });
      ApplyDetectionResult(outcome.Result);
      ShowOwnResults(outcome);
      ShowRunAgainstTheory(settings, outcome);
      ShowHistogram(settings, outcome);
    });
  });
}

void ExerciseWindow::CreateSignalsBtnClick() {
  if (!ReadSimulationOptions()) return;
  GenerateWithSeed([this] { RunUnlessOutOfMemory([this] { CreateSignals(true, MeanS, StdS); }); });
}

void ExerciseWindow::MakeRoomForTrain() {
  const auto samples = static_cast<std::size_t>(NumberOfSamples);
  MakeRoomAllOrNothing(RoomFor{Signal, samples}, RoomFor{Received, samples});
}

void ExerciseWindow::MakeRoomForDrawing() {
  const auto samples = static_cast<std::size_t>(NumberOfSamples);
  const auto pulses = static_cast<std::size_t>(PulseCountOf(NumberOfSamples, PulseLength));
  MakeRoomAllOrNothing(RoomFor{Signal, samples}, RoomFor{Received, samples},
                       RoomFor{drawn_->Noise, samples}, RoomFor{drawn_->PulseValues, pulses});
}

void ExerciseWindow::MakeRoomForRun() {
  const auto samples = static_cast<std::size_t>(NumberOfSamples);
  const auto pulses = static_cast<std::size_t>(PulseCountOf(NumberOfSamples, PulseLength));
  MakeRoomAllOrNothing(RoomFor{Signal, samples}, RoomFor{Received, samples},
                       RoomFor{Decisions, pulses}, RoomFor{Reconstructed, samples});
}

void ExerciseWindow::DrawSignals(double signalBottom, double signalTop) {
  // The maximum first: signalBottom <= 0 < signalTop, so the two never cross.
  Chart5->LeftAxis().SetMaximum(signalTop);
  Chart5->LeftAxis().SetMinimum(signalBottom);
  BarSeries1->ShowSource(drawnNoise_);
  BarSeries2->ShowSource(drawnReceived_);
  BarSeries3->ShowSource(drawnSignal_);
}

void ExerciseWindow::ApplyDetectionResult(const DetectionResult& result) {
  TotalErrors = result.TotalErrors;
  MeanError = result.MeanError;
  SetCaption(Label11, QStringLiteral("Number Of Pulses = ") + QString::number(result.PulseCount));
  SetCaption(Label9, QStringLiteral("Total Errors = ") + QString::number(result.TotalErrors));
  SetCaption(Label10, QStringLiteral("Mean Error = ") + FloatToStr(result.MeanError));
}

}  // namespace trelvane
