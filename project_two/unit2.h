#pragma once

#include "common/chart.h"
#include "common/simulation_page.h"
#include "common/spin_edit.h"
#include "common/system_page.h"
#include "common/track_bar.h"
#include "project_two/on_off_analysis.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>

// The Project #2 exercise window: on-off pulses A and 0 with the prior probabilities P1 and P2
// and one threshold G1, which may be negative. The "System" page computes the error
// probabilities from the sampled densities; the "Simulation" page runs pulse trains.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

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
  // Computes the error probabilities for the window's G1, P1 and P2 and the given amplitude and
  // deviation, writes Pe, MaxDistrValue and the four result labels and, when drawing, the
  // density chart.
  void CalculateErrors(bool draw, double mean, double std);

  // ---- Simulation page (unit2_simulation.cpp) ----
  void TrackBar1Change();
  // ---- end of Simulation page handlers ----

  // Fields of the System page.
  double Pe = 0;
  double P1 = 0.5;
  double P2 = 0.5;
  double Mean = 5.0;
  double Std = 1.41;
  double MaxDistrValue = 0;
  double G1 = 2.5;

  // How many times CalculateErrors has run since the window was created: makes the nesting of
  // the handlers (three analyses at creation, one more per bar move) observable.
  int AnalysisRuns = 0;

  // ---- Fields of the Simulation page ----
  std::int32_t NumberOfSamples = 0;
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
  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelPE0Error = nullptr;
  QLabel* LabelPE1Error = nullptr;
  QLabel* LabelPAllError = nullptr;

  trelvane::SweepPanel Sweep;
  trelvane::Chart* Chart1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* LabelMinValue = nullptr;
  QPushButton* PeBtn = nullptr;
  QPushButton* ResetBtn = nullptr;

  // ---- Controls of the Simulation page ----
  trelvane::SignalCharts Signals;
  trelvane::TrackBar* TrackBar1 = nullptr;
  QLabel* Label6 = nullptr;
  trelvane::SpinEdit* SpinEditSamples = nullptr;
  // ---- end of Simulation page controls ----

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildSystemPage();
  void BuildSimulationPage();
  void ConnectHandlers();
  void ConnectSimulationHandlers();

  // Working storage of the analysis, reused by every call.
  trelvane::OnOffAnalysis analysis_;
};
