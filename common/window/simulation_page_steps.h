#pragma once

// How both exercise windows build their "Simulation" page, attach its handlers and report a run.
// The two pages share one vocabulary (Signals, Chart5, Options, EditG1S, Gauge1, Results,
// TotalErrors, SimulationBtnClick, ...), so these steps are written once over it; each window
// keeps its own class, adds its own controls and decides its own kind of pulses.

#include "common/core/pulse_detection.h"
#include "common/window/simulation_options.h"
#include "common/window/simulation_page.h"

#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QString>

namespace trelvane {

// What differs between the two pages as they are built.
struct SimulationPageLayout {
  int width = 0;  // GroupBox4 and the gauge; the charts are 4 pixels narrower
  SimulationOptionsLook look;
  QPoint results;  // Label11; Label9 and Label10 follow 16 pixels apart below it
  QString pulsesCaption;
  QString errorsCaption;
  QString meanCaption;
};

// Builds the signal charts with their zoom bar, the gauge, the option groups with the two buttons
// and the three result labels on TabSheet2, and points the window's members at them.
template <class Form>
void BuildSimulationPageControls(Form& form, const SimulationPageLayout& layout) {
  form.Signals = MakeSignalCharts(form.TabSheet2, layout.width);
  form.Chart5 = form.Signals.Chart5;
  form.Chart3 = form.Signals.Chart3;
  form.Chart4 = form.Signals.Chart4;
  form.BarSeries3 = form.Signals.BarSeries3;
  form.BarSeries1 = form.Signals.BarSeries1;
  form.BarSeries2 = form.Signals.BarSeries2;
  form.TrackBar1 = form.Signals.TrackBar1;
  form.Label6 = form.Signals.Label6;
  form.Gauge1 = MakeSimulationGauge(form.TabSheet2, layout.width);

  form.Options = MakeSimulationOptions(form.TabSheet2, layout.look);
  form.SpinEditSamples = form.Options.SpinEditSamples;
  form.EditMeanS = form.Options.EditMeanS;
  form.EditStdS = form.Options.EditStdS;
  form.SpinEditPulseLenght = form.Options.SpinEditPulseLenght;
  form.SpinEditPulseValue = form.Options.SpinEditPulseValue;
  form.EditG1S = form.Options.EditG1S;
  form.SpinEditSamplesPerPulse = form.Options.SpinEditSamplesPerPulse;
  form.CreateSignalsBtn = form.Options.CreateSignalsBtn;
  form.SimulationBtn = form.Options.SimulationBtn;

  form.Results = MakeDetectionLabels(form.TabSheet2, layout.results, layout.pulsesCaption,
                                     layout.errorsCaption, layout.meanCaption);
  form.Label11 = form.Results.Label11;
  form.Label9 = form.Results.Label9;
  form.Label10 = form.Results.Label10;
}

// Attaches the zoom bar and the two buttons to TrackBar1Change, CreateSignalsBtnClick and
// SimulationBtnClick. Called once everything is built, so that building runs no handler.
template <class Form>
void ConnectSimulationControls(Form& form) {
  form.TrackBar1->OnChange = [&form] { form.TrackBar1Change(); };
  QObject::connect(form.CreateSignalsBtn, &QPushButton::clicked, &form,
                   &Form::CreateSignalsBtnClick);
  QObject::connect(form.SimulationBtn, &QPushButton::clicked, &form, &Form::SimulationBtnClick);
}

// ReadSimulationOptions: the four spin edits and the three edits into the fields
// (ReadSimulationFields), then `readMore` for what the window reads besides, then the
// samples-per-pulse bound. False, with the message shown, at an edit that is not a number; neither
// readMore nor the bound then runs.
template <class Form, class ReadMore>
bool ReadSimulationPage(Form& form, ReadMore&& readMore) {
  if (!ReadSimulationFields(form.Options,
                            {form.PulseValue, form.PulseLength, form.SamplesPerPulse,
                             form.NumberOfSamples, form.MeanS, form.StdS, form.G1S})) {
    return false;
  }
  readMore();
  BoundSamplesPerPulse(form.Options, form.SamplesPerPulse);
  return true;
}

// CreateSignalsBtnClick: the options read, then a drawing generation with the noise of MeanS and
// StdS. Nothing is generated when an edit is not a number.
template <class Form>
void DrawSignalsFromOptions(Form& form) {
  if (!form.ReadSimulationOptions()) return;
  form.CreateSignals(true, form.MeanS, form.StdS);
}

// The end of a run: TotalErrors and MeanError stored, then the three result labels written.
template <class Form>
void ApplyDetectionResult(Form& form, const DetectionResult& result) {
  form.TotalErrors = result.TotalErrors;
  form.MeanError = result.MeanError;
  WriteDetectionLabels(form.Results, result);
}

}  // namespace trelvane
