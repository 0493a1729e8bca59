// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/drawn_train.h"
#include "common/core/exercise_file.h"
#include "common/core/pdf_grid.h"
#include "common/core/pulse_detection.h"
#include "common/core/receiver.h"
#include "common/ui/active_palette.h"
#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"
#include "common/window/curve_run.h"
#include "common/window/curves_page.h"
#include "common/window/exercise_controls.h"
#include "common/window/histogram_page.h"
#include "common/window/seed_policy.h"
#include "common/window/simulation_options.h"
#include "common/window/theory_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace trelvane {

class HelpWindow;
class LessonWindow;

// Where the two exercise windows differ in look and in their fixed numbers; everything else
// stands at the same place in both.
struct ExerciseWindowLook {
  // The frame.
  const char* ObjectName = "";
  QString Caption;
  int Project = 1;  // the project's number in exercise files
  QSize ClientSize;
  QPalette::ColorRole Background = QPalette::Window;
  QRect PageControl1;  // aligned to the window's right edge

  // The "System" page.
  QRect GroupBox1;      // "Distribution Options", on TabSheet1
  int GroupBox2Height;  // the result labels' group at 8, 230 in GroupBox1, 309 wide
  QRect GroupBox3;      // "Pe Error", on TabSheet1
  int Chart1Width;      // the F(G1) chart at 2, 15, down to 2 pixels above the group's foot
  int ListBox1Height;   // the list at 382, 12, 185 wide
  int MinValueTop;      // "Min Value = ..." at x 384
  QPoint PeBtn;         // "Calculate F(G1)"; "Reset" stands 32 pixels below it
  int G1Minimum;        // the G1 bar's lower end, in tenths
  double DefaultMean;   // the amplitude a new window starts with
  double DefaultG1;     // the threshold a new window starts with
  int FirstSweepStep;   // the sweep runs G1 = firstSweepStep / 10 ...
  int LastSweepStep;    // ... to lastSweepStep / 10

  // The "Simulation" page.
  int SimulationWidth;  // GroupBox4 and the gauge; the charts are 4 pixels narrower
  SimulationOptionsLook Options;
  QPoint Results;  // Label11; Label9 and Label10 follow 16 pixels apart below it
  QString PulsesCaption;
  QString ErrorsCaption;
  QString MeanCaption;

  // The "Theory" page: the quantities of its table, top to bottom.
  std::vector<QString> TheoryRows;

  // The "Curves" page.
  CurvesPageLook Curves;
};

// What both exercise windows share: the frame with its pages, the "System" page with its value
// bars, density chart and threshold sweep, the "Simulation" page with its options, signal charts,
// gauge and result labels, the Theory and Curves pages, the fields those pages fill, and every
// handler. What differs between the exercises is their receiver, which the window holds and asks
// for generations, runs, expectations, theory and curves. A window derives from it only for its
// own controls: its defaults (FormCreate), its analysis and result labels (CalculateErrors), the
// options and results it shows besides the shared ones and its own charts.
//
// A derived window builds its own controls (and attaches their handlers) in its constructor and
// then calls Finish(), which attaches every shared handler and runs FormCreate: building runs no
// handler.
class ExerciseWindow : public QWidget {
  Q_OBJECT

 public:
  ~ExerciseWindow() override;

  // ---- "System" page ----
  // Sets the defaults, moves the bars to them (a bar that really moves runs its handler) and
  // analyses once.
  virtual void FormCreate() = 0;
  void FormClose();
  void CloseBtnClick();
  // Std = position / 100, a drawing analysis, then "Std = <Std>".
  void TrackBarStdChange();
  // Mean = position / 100, a drawing analysis, then "Mean = <Mean>".
  void TrackBarMeanChange();
  // G1 = position / 10, "G1 = <G1>", then a drawing analysis (the label first).
  void TrackBarG1Change();
  // P1 = position / 100, P2 = 1 - P1 and "P(1) = <P1> , P(2) = <P2>". A window whose receiver
  // weighs the priors analyses again.
  void TrackBarPithChange();
  // The density chart shows x from -position to +position.
  void TrackBarChartLeftAxisMaxChange();
  // The threshold sweep F(G1): one analysis without drawing per threshold (the result labels
  // follow every step, the bar, its label and the density chart do not), the list, the bars and
  // the minimum, then G1 back at the bar's threshold through TrackBarG1Change.
  void PeBtnClick();
  // FormCreate again, and the F(G1) list and bars emptied.
  void ResetBtnClick();
  // Computes the error probabilities for the window's G1 (and priors) and the given amplitude
  // and deviation, writes Pe, MaxDistrValue and the result labels and, when drawing, the density
  // chart.
  virtual void CalculateErrors(bool draw, double mean, double std) = 0;

  // ---- "Simulation" page ----
  // The options read, then a drawing generation with the noise of MeanS and StdS. Nothing is
  // generated when an edit is not a number.
  void CreateSignalsBtnClick();
  // Generates and decides every pulse against G1S in one pass while the gauge runs (the
  // receiver's Simulate), then writes the results, the window's own ones and the run against
  // theory on the Theory page. Nothing runs when an edit is not a number or the train does not
  // split into whole pulses; a failed allocation ends the run with its message and changes
  // nothing.
  void SimulationBtnClick();
  // The horizontal axes of the Noise, Signal + Noise and Signal charts run from -2 to the bar's
  // position; the position is written into Label6.
  void TrackBar1Change();
  // Copies the option controls into the simulation fields: the four spin edits, then the three
  // edits converted in the default locale, then what the window reads besides, then the
  // samples-per-pulse bound. Returns false, with the message shown, at an edit whose text is not
  // a number: the fields read before it keep their new values, nothing after it is read.
  bool ReadSimulationOptions();
  // Builds Signal and Received (and, when drawing, the noise shown in the Noise chart) from the
  // simulation fields with noise of the given mean and deviation (the receiver's Generate),
  // shows what the window shows of a generation and loads the three charts when drawing. A train
  // that does not split into whole pulses shows the sample-count message and changes nothing.
  // Every array is sized before anything is written, so a failed allocation (std::bad_alloc,
  // which the click handlers catch) leaves the arrays, the labels and the charts as they were.
  void CreateSignals(bool draw, double mean, double deviation);

  // ---- "Theory" page ----
  // Fills the page from the "System" page's Mean, Std and G1 (and priors): the table of grid and
  // exact values and the curves. Runs whenever the page is shown, and whenever those fields
  // change by a value bar while it is shown; a hidden page costs nothing.
  void ShowTheory();

  // ---- "Curves" page ----
  // Shown, the page draws from the fields of the other pages: what the window draws there from
  // the "System" page (ShowOwnCharts) and, unless a run goes on, the exact curve of the options as
  // they stand, quietly: a refused option leaves what is shown, without a message (see
  // CurvesDrawBtnClick), then the run's points it has not shown yet. A hidden page
  // costs nothing; a run goes on while it is hidden and shows its points when it is shown again.
  void ShowCurvesPage();
  // "Draw": what the curve needs of the Simulation page's options read (ReadCurveSettings) and
  // the page's own, then the exact curve drawn for them. The simulated points stay when the curve
  // and the points' pulses and error stop are the same as those they were run for, and go
  // otherwise. Nothing changes when an option is refused (its message shown).
  void CurvesDrawBtnClick();
  // "Run": the options read as for "Draw", the exact curve drawn, the simulated points emptied,
  // and a Monte-Carlo run of one point per SNR started on every hardware thread. The run's seed
  // is the Theory page's when "Use this seed for every generation" is checked (a seed that is not
  // a whole number of 64 bits is refused with its message, and nothing runs), else a fresh one;
  // point i takes CurvePointSeed(run's seed, i). The run goes on while the event loop runs: each
  // point shows within kCurveRefreshMs of being finished, with its Wilson 95 % interval, the gauge
  // follows the pulses decided, and the end shows at once. While it runs only "Cancel" can be
  // pressed on the page.
  void CurvesRunBtnClick() { StartCurveRun(0); }
  // The run of "Run" on `threads` threads (<= 0: one per hardware thread); false when nothing
  // started (an option or the seed refused, or no point to simulate).
  bool StartCurveRun(int threads);
  // The Curves page's run, going on or ended; none before the first "Run" of the curve drawn.
  const CurveRun* CurvesRun() const { return curveRun_.get(); }
  // "Cancel": stops the run (each worker finishes at most the block in hand), keeps and shows
  // the points finished before it, and ends the run.
  void CurvesCancelBtnClick();
  // "Keep this curve": the exact curve and its simulated points kept on the chart, faded, as a
  // reference named after their settings (CurvesPage::KeepCurve). Nothing while a run goes on.
  void CurvesKeepBtnClick();
  bool CurveRunning() const { return curveRun_ && curveRun_->Running(); }

  // ---- Keys ----
  // F1 shows the user's guide at the section of the page shown, in the window's own help window
  // (HelpWindow::Of: made at the first F1, then shown again); F1 in the window's lesson window
  // shows the guide's "Lessons" section there too. The beginning of the heading of the page's
  // section: "The <page> page" (the guide's heading goes on "The System page: ...").
  QString HelpSection() const;
  // The window's help window, or null before the first F1.
  HelpWindow* Help() const;
  // ---- Colours ----
  // Draws every chart of the window in the active palette (ActiveChartPalette), keeping what
  // they show; runs whenever the palette changes while the window is open.
  void ApplyActivePalette();

  // ---- Exercise files ----
  // What this window's exercises may set: its pages and every setting's rule, in the order a
  // file's values are applied (a pulse's length before the samples it averages).
  ExerciseSchema Schema() const;
  // The window's settings and the page shown, as "Save exercise..." writes them; nothing, with
  // the conversion message naming the field in `problem`, when an edit does not hold a value.
  std::optional<Exercise> CurrentExercise(QString& problem) const;
  // Sets every setting of an exercise read against Schema() through its control, as the user's
  // moves would, in the schema's order, then shows its page.
  void ApplyExercise(const Exercise& exercise);
  // "Save exercise..." (Ctrl+S, and the menu of the page tabs): asks for a file and writes the
  // exercise through the safe writer; a field that is not a value is said and nothing is written.
  void SaveExerciseClick();

  // ---- Lessons ----
  // Sets the named settings through their controls as a user's moves would, in the schema's
  // order; names of no control are passed over (a lesson is checked against Schema() first).
  void ApplySettings(const std::vector<Setting>& settings);
  // Locks (greys) the controls of the named settings and unlocks every other one.
  void LockSettings(const std::vector<std::string>& names);
  // Whether the control of a setting is locked by a lesson.
  bool IsSettingLocked(const std::string& name) const;
  // The number a setting's control holds now; nothing for a control that holds none.
  std::optional<double> SettingNow(const std::string& name) const;
  // The exact best threshold at the System page's settings; nothing where there is none.
  std::optional<double> ExactBestThreshold() const;
  // The thresholds of the System page's sweep at which the page's own Pe (the grid's) is lowest,
  // ascending: the one "Min Value" names and any that tie with it.
  std::vector<double> GridBestThresholds() const;
  // Whether a window question is answered right by the controls as they stand: its setting within
  // the tolerance of its answer (of one of the grid's best thresholds, for "GridBestG1"); nothing
  // when the setting's control does not hold a number.
  std::optional<bool> IsWindowAnswerRight(const LessonQuestion& question) const;
  // Whether every window question of the exercise's lesson starts out unanswered: each step set as
  // the lesson window sets it on entering it (the exercise's settings, then those of every step up
  // to it), its answer judged. The first question already right, as a refused file's fault names
  // it; nothing when none is. The controls are left as the last such step set them.
  std::optional<JsonReadError> LessonOpeningProblem(const Exercise& exercise);
  // Leads through the lesson of an exercise (applied already) beside this window: a lesson
  // window, shown with this window and closed with it; `progressKey` names where its progress is
  // kept between openings.
  void StartLesson(const Exercise& exercise, const QString& progressKey);
  // The lesson window, or null for a window without a lesson.
  LessonWindow* LessonShown() const { return lesson_; }

  // The receiver's settings of the Simulation fields, with noise of the given mean and deviation.
  ReceiverSettings SimulationSettingsOf(double mean, double deviation) const;

  // Fields of the "System" page.
  double Pe = 0;
  double P1 = 0.5;
  double P2 = 0.5;
  double Mean = 0;
  double Std = 1.41;
  double MaxDistrValue = 0;
  double G1 = 0;

  // Fields of the "Simulation" page.
  double MeanS = 0;
  double StdS = 0;
  double G1S = 0;
  std::int32_t PulseValue = 0;
  std::int32_t PulseLength = 0;
  std::int32_t SamplesPerPulse = 0;
  double P1S = 0;           // probability of a PulseValue pulse, 0 to 1 (Project #2)
  SampleArray Signal;       // clean train, one value per sample
  SampleArray Received;     // Signal plus noise, one value per sample
  DecisionArray Decisions;  // decided value of each pulse
  std::int32_t NumberOfSamples = 0;
  DecisionArray Reconstructed;  // Decisions[k / PulseLength] for each sample k
  std::int32_t TotalErrors = 0;
  double MeanError = 0;

  // The frame.
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "System"
  QWidget* TabSheet2 = nullptr;  // "Simulation"
  QPushButton* CloseBtn = nullptr;

  // Controls of the "System" page.
  QGroupBox* GroupBox1 = nullptr;  // "Distribution Options"
  QGroupBox* GroupBox2 = nullptr;  // the result labels, which each window adds
  QGroupBox* GroupBox3 = nullptr;  // "Pe Error"
  Chart* Chart2 = nullptr;         // the densities and the decision regions
  ChartSeries* Series3 = nullptr;  // density of the pulse with the lower amplitude, red line
  ChartSeries* Series4 = nullptr;  // density of the other pulse, green line
  ChartSeries* Series5 = nullptr;  // decision-region bars, per-point colours
  ChartSeries* Series1 = nullptr;  // threshold markers, black bars
  TrackBar* TrackBarChartLeftAxisMax = nullptr;  // zoom of the density chart, 1 to 100
  TrackBar* TrackBarPith = nullptr;
  TrackBar* TrackBarMean = nullptr;
  TrackBar* TrackBarStd = nullptr;
  TrackBar* TrackBarG1 = nullptr;
  QLabel* LabelPith = nullptr;
  QLabel* LabelMean = nullptr;
  QLabel* LabelStd = nullptr;
  QLabel* LabelG1 = nullptr;
  Chart* Chart1 = nullptr;         // F(G1)
  ChartSeries* Series2 = nullptr;  // F(G1) bars, blue
  QListWidget* ListBox1 = nullptr;
  QLabel* LabelMinValue = nullptr;
  QPushButton* PeBtn = nullptr;
  QPushButton* ResetBtn = nullptr;

  // Controls of the "Simulation" page.
  QGroupBox* GroupBox4 = nullptr;      // the signal charts and their zoom bar
  Chart* Chart5 = nullptr;             // "Signal"
  Chart* Chart3 = nullptr;             // "Noise"
  Chart* Chart4 = nullptr;             // "Signal + Noise"
  SampleSeries* BarSeries3 = nullptr;  // the clean train, blue
  SampleSeries* BarSeries1 = nullptr;  // the noise, red
  SampleSeries* BarSeries2 = nullptr;  // the received train, black
  TrackBar* TrackBar1 = nullptr;       // zoom of the signal charts, 10 to 10000
  QLabel* Label6 = nullptr;            // the zoom bar's position
  Gauge* Gauge1 = nullptr;
  QGroupBox* GroupBox5 = nullptr;  // "Noise Options"
  QGroupBox* GroupBox6 = nullptr;  // "Signal Options"
  QGroupBox* GroupBox7 = nullptr;  // "System Options"
  SpinEdit* SpinEditSamples = nullptr;
  QLineEdit* EditMeanS = nullptr;
  QLineEdit* EditStdS = nullptr;
  SpinEdit* SpinEditPulseLenght = nullptr;
  SpinEdit* SpinEditPulseValue = nullptr;
  QLineEdit* EditG1S = nullptr;
  SpinEdit* SpinEditSamplesPerPulse = nullptr;
  QPushButton* CreateSignalsBtn = nullptr;  // "Draw Signals"
  QPushButton* SimulationBtn = nullptr;     // "Simulate"
  QLabel* Label11 = nullptr;                // number of pulses
  QLabel* Label9 = nullptr;                 // total errors
  QLabel* Label10 = nullptr;                // mean error

  // The "Theory" page, after "Simulation".
  TheoryPage* TabSheet3 = nullptr;
  // The "Curves" page, after "Theory".
  CurvesPage* TabSheet4 = nullptr;
  // The "Histogram" page, after "Curves".
  HistogramPage* TabSheet5 = nullptr;

 protected:
  ExerciseWindow(const ExerciseWindowLook& look, std::unique_ptr<const Receiver> receiver,
                 QWidget* parent = nullptr);

  // Attaches every shared handler and runs FormCreate; the derived window's constructor ends
  // with it.
  void Finish();
  // A control of the derived window that exercises set, after the shared ones of its page.
  void AddExerciseControl(ExerciseControl control, int pageIndex);
  // What ReadSimulationOptions reads after the three edits and before the samples-per-pulse
  // bound, and what a curve reads besides; it reads controls that always hold a value.
  virtual void ReadOwnOptions() {}
  // Shows what the window shows of a generation or a run besides the shared result labels; runs
  // after each generation and each "Simulate" run.
  virtual void ShowOwnResults(const RunOutcome& /*outcome*/) {}
  // Draws the window's own charts on `page` (the Theory or the Curves page) from the "System"
  // page's fields: whenever the page is shown, and whenever those fields change by a value bar
  // while it is shown.
  virtual void ShowOwnCharts(const QWidget* /*page*/) {}
  // Draws the window's own charts in `palette`, keeping what they show.
  virtual void ApplyPaletteToOwnCharts(const ChartPalette& /*palette*/) {}

  // The result labels of GroupBox2, created from top to bottom in the order `names` names them,
  // each 300 x 13 at x = 3 on white, the last one (the total error probability) white on black.
  std::vector<QLabel*> AddResultLabels(std::span<const char* const> names);

  // FormCreate's steps on the "System" page: the page in front, "Min Value = -", the fields at
  // their defaults, then the bars moved in the order G1, Std, Mean, P(1)/P(2), zoom (a bar that
  // really moves runs its handler here), the density chart shown from -15 to 15, and one drawing
  // analysis.
  void SetSystemDefaults();
  // FormCreate's last steps, on the "Simulation" page: NumberOfSamples from SpinEditSamples as it
  // stands, TrackBar1 at 500 (its handler runs only if it stood elsewhere) and the bar's position
  // written into Label6.
  void SetSimulationDefaults();

  // Clears and refills the density chart's four series (markers, region bars, the lower and the
  // upper density) and sets its vertical maximum to MaxDistrValue + 0.01.
  void DrawDensities(const PdfGrid& lower, const PdfGrid& upper, std::span<const RegionRun> runs,
                     std::span<const double> markers);

  // Room for the arrays of a train of NumberOfSamples samples in pulses of PulseLength, all or
  // nothing (MakeRoomAllOrNothing): Signal and Received, for a drawing also the drawn train, for a
  // decided run also Decisions and Reconstructed. Throws std::bad_alloc, changing nothing, when
  // memory runs out; once it returns, filling the arrays allocates nothing.
  void MakeRoomForTrain();
  void MakeRoomForDrawing();
  void MakeRoomForRun();
  // The train a drawing fills for the charts; DrawSignals shows it.
  DrawnTrain& Drawing() { return *drawn_; }

  // Shows the drawn train in the signal charts: the Signal chart's vertical axis runs from
  // signalBottom to signalTop (signalBottom <= 0 < signalTop). The charts read the drawn train,
  // not Signal and Received, so they keep showing it while later runs rebuild those.
  void DrawSignals(double signalBottom, double signalTop);

  // Runs a generation with the Theory page's seed policy (SeedPolicy::Generate): `generate`
  // reseeds the program's generator at most once, with the page's seed in force while "Use this
  // seed for every generation" is checked. Returns false, with the message shown and nothing
  // generated, when the box is checked and "Seed :" does not hold a whole number of 64 bits.
  bool GenerateWithSeed(const std::function<void()>& generate);

  // The end of a run: TotalErrors and MeanError stored, then "Number Of Pulses = <n>",
  // "Total Errors = <n>" and "Mean Error = <general format>" written.
  void ApplyDetectionResult(const DetectionResult& result);
  // The Theory page's comparison of a run of these settings with its expectation.
  void ShowRunAgainstTheory(const ReceiverSettings& settings, const RunOutcome& outcome);
  // The Histogram page: the run's decision values against the exact law of its settings, or the
  // page's state before any run when the run kept no histogram.
  void ShowHistogram(const ReceiverSettings& settings, const RunOutcome& outcome);

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The exercise control of a setting, or null.
  const ExerciseControl* ControlOf(const std::string& name) const;
  void BuildFrame();
  void BuildSystemPage();
  void BuildSimulationPage();
  void ConnectSharedHandlers();
  // The shared controls that exercises set, page by page.
  void AddSharedExerciseControls();
  // "Save exercise..." on the page tabs' menu and as Ctrl+S.
  void ConnectExerciseSaving();
  // Ctrl+1 to Ctrl+4 show the pages in their order; Ctrl+R presses "Run" and Escape "Cancel"
  // while the Curves page is shown and the button can be pressed; F1 shows the help (HelpSection).
  void ConnectKeys();
  // Listens to the palette notifier: the window's charts change with the active palette.
  void FollowActivePalette();
  // After a value bar of the "System" page moved: the Theory page, or what the Curves page draws
  // from that page, when shown.
  void RefreshShownPage();

  // What a curve takes from the Simulation page: "Pulse Value", "Mean Value", "Threshold (G1)",
  // "Samples / Pulse" bounded by "Pulse Length", and what the window reads besides (P1S); each
  // SNR's deviation replaces "S. Deviation", which is not read. The fields and the controls are
  // left as they are. Nothing, with a message naming the field and the page when told, when an
  // edit is not a number.
  std::optional<ReceiverSettings> ReadCurveSettings(Refusal refusal);
  // A curve asked for: its plan, and its settings in words.
  struct CurveRequest {
    CurvePlan Plan;
    QString Settings;
  };
  // The Curves page's plan of the options as they stand; nothing when an option is refused.
  std::optional<CurveRequest> ReadCurvePlan(Refusal refusal);
  // "Draw", telling why an option is refused or (for a page merely shown) quietly.
  void DrawCurve(Refusal refusal);
  // Draws a plan's exact curve and sets the simulated points aside as the last run's (shown
  // apart until the next run); the run object is dropped.
  void ShowNewCurve(CurveRequest request);

  const ExerciseWindowLook look_;
  // The palette the charts are drawn in.
  const ChartPalette* shownPalette_ = &ActiveChartPalette();
  const std::unique_ptr<const Receiver> receiver_;
  // The Curves page: the curve drawn, and its run (going on, or ended and keeping its points for
  // the page); no run while the curve drawn has not been run.
  std::optional<CurvePlan> shownCurve_;
  QString shownCurveSettings_;  // the shown curve's settings in words
  std::unique_ptr<CurveRun> curveRun_;
  // The Theory page's seed box, which generations and curve runs ask.
  std::unique_ptr<SeedPolicy> seedPolicy_;
  LessonWindow* lesson_ = nullptr;  // a child window, for a window opened with a lesson
  // The controls exercises set, one list per page in the pages' order.
  std::array<std::vector<ExerciseControl>, 4> exerciseControls_;
  // What the signal charts show: the last drawing, through three views of it.
  std::shared_ptr<DrawnTrain> drawn_ = std::make_shared<DrawnTrain>();
  std::shared_ptr<const DrawnSignal> drawnSignal_ = std::make_shared<DrawnSignal>(drawn_);
  std::shared_ptr<const DrawnNoise> drawnNoise_ = std::make_shared<DrawnNoise>(drawn_);
  std::shared_ptr<const DrawnReceived> drawnReceived_ = std::make_shared<DrawnReceived>(drawn_);
};

}  // namespace trelvane
