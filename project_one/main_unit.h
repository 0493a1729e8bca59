#pragma once

#include "common/ui/chart.h"
#include "common/window/simulation_page.h"
#include "common/ui/spin_edit.h"
#include "common/window/system_page.h"
#include "common/ui/track_bar.h"
#include "project_one/core/antipodal_analysis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <vector>

// The Project #1 exercise window: antipodal pulses +A and -A, the symmetric thresholds +G1 and
// -G1 and the send-again zone between them. The "System" page computes the error
// probabilities from the sampled densities; the "Simulation" page runs pulse trains.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // System page.
  void FormCreate();
  void FormClose();
  void CloseBtnClick();
  void TrackBarStdChange();
  void TrackBarMeanChange();
  void TrackBarG1Change();
  void TrackBarPithChange();
  void TrackBarChartLeftAxisMaxChange();
  void PeBtnClick();
  void ResetBtnClick();
  // Computes the error probabilities for the window's G1 and the given amplitude and deviation,
  // writes Pe, MaxDistrValue and the seven result labels and, when drawing, the density chart.
  void CalculateErrors(bool draw, double mean, double std);

  // ---- Simulation page (main_unit_simulation.cpp) ----
  void CreateSignalsBtnClick();
  void SimulationBtnClick();
  void TrackBar1Change();
  // Copies the option controls into the simulation fields. Returns false when an edit's text is
  // not a number (the message has been shown; fields read before it keep their new values).
  bool ReadSimulationOptions();
  // Builds Signal, Received and a transient noise train (noise = mean + deviation * z per
  // sample) from NumberOfSamples, PulseLength and PulseValue; when drawing, loads the three
  // charts. A train that does not split into whole pulses shows the sample-count message and
  // changes nothing.
  void CreateSignals(bool draw, double mean, double deviation);
  // ---- end of Simulation page handlers ----

  // Fields of the System page.
  double Pe = 0;
  double P1 = 0.5;
  double P2 = 0.5;
  double Mean = 2.0;
  double Std = 1.41;
  double MaxDistrValue = 0;
  double G1 = 1.0;

  // ---- Fields of the Simulation page ----
  double MeanS = 0;
  double StdS = 0;
  double G1S = 0;
  std::int32_t PulseValue = 0;
  std::int32_t PulseLength = 0;
  std::int32_t SamplesPerPulse = 0;
  std::vector<double> Signal;    // clean train, one value per sample
  std::vector<double> Received;  // Signal plus noise, one value per sample
  std::vector<std::int32_t> Decisions;  // decided value of each pulse
  std::int32_t NumberOfSamples = 0;
  std::vector<std::int32_t> Reconstructed;  // Decisions[k / PulseLength] for each sample k
  std::int32_t TotalErrors = 0;
  double MeanError = 0;
  // ---- end of Simulation page fields ----

  // Controls.
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QPushButton* CloseBtn = nullptr;

  trelvane::DensityChart Density;
  trelvane::Chart* Chart2 = nullptr;
  trelvane::TrackBar* TrackBarChartLeftAxisMax = nullptr;
  trelvane::TrackBar* TrackBarPith = nullptr;
  trelvane::TrackBar* TrackBarMean = nullptr;
  trelvane::TrackBar* TrackBarStd = nullptr;
  trelvane::TrackBar* TrackBarG1 = nullptr;
  QLabel* LabelPith = nullptr;
  QLabel* LabelMean = nullptr;
  QLabel* LabelStd = nullptr;
  QLabel* LabelG1 = nullptr;
  QLabel* LabelADError = nullptr;
  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelOverLapedArea = nullptr;
  QLabel* LabelPQError = nullptr;
  QLabel* LabelPAError = nullptr;
  QLabel* LabelKError = nullptr;
  QLabel* LabelPAllError = nullptr;

  trelvane::SweepPanel Sweep;
  trelvane::Chart* Chart1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* LabelMinValue = nullptr;
  QPushButton* PeBtn = nullptr;
  QPushButton* ResetBtn = nullptr;

  // ---- Controls of the Simulation page ----
  trelvane::SignalCharts Signals;
  trelvane::Chart* Chart5 = nullptr;
  trelvane::Chart* Chart3 = nullptr;
  trelvane::Chart* Chart4 = nullptr;
  trelvane::SampleSeries* BarSeries3 = nullptr;
  trelvane::SampleSeries* BarSeries1 = nullptr;
  trelvane::SampleSeries* BarSeries2 = nullptr;
  trelvane::TrackBar* TrackBar1 = nullptr;
  QLabel* Label6 = nullptr;
  trelvane::Gauge* Gauge1 = nullptr;
  trelvane::SimulationOptions Options;
  trelvane::SpinEdit* SpinEditSamples = nullptr;
  QLineEdit* EditMeanS = nullptr;
  QLineEdit* EditStdS = nullptr;
  trelvane::SpinEdit* SpinEditPulseLenght = nullptr;
  trelvane::SpinEdit* SpinEditPulseValue = nullptr;
  QLineEdit* EditG1S = nullptr;
  trelvane::SpinEdit* SpinEditSamplesPerPulse = nullptr;
  QPushButton* CreateSignalsBtn = nullptr;
  QPushButton* SimulationBtn = nullptr;
  trelvane::DetectionLabels Results;
  QLabel* Label11 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label12 = nullptr;
  // ---- end of Simulation page controls ----

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildSystemPage();
  void BuildSimulationPage();
  void ConnectHandlers();
  void ConnectSimulationHandlers();

  // Working storage of the analysis, reused by every call.
  trelvane::AntipodalAnalysis analysis_;
};
