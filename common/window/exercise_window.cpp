// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/exercise_window.h"

#include "common/ui/widgets.h"
#include "common/window/window_frame.h"

#include <QCloseEvent>
#include <QGroupBox>

#include <utility>

namespace trelvane {

// Builds a window of tabbed pages around a receiver it owns, and connects the controls to their
// handlers. Setting up takes two stages: the constructor stores the look and the default mean and
// G1, then builds the frame, the pages and the shared exercise controls, and Finish must follow to
// attach the handlers and run FormCreate. From then on control moves, button clicks and tab
// changes lead to the handlers. Closing stops a curve run first and lets Qt delete the window
// afterwards.
ExerciseWindow::ExerciseWindow(const ExerciseWindowLook& look,
                               std::unique_ptr<const Receiver> receiver, QWidget* parent)
    : QWidget(parent, Qt::Window), look_(look), receiver_(std::move(receiver)) {
  setObjectName(QString::fromLatin1(look.ObjectName));
  Mean = look.DefaultMean;
  G1 = look.DefaultG1;
  BuildFrame();
  BuildSystemPage();
  BuildSimulationPage();
  AddSharedExerciseControls();
}

// Left to itself, curveRun_ would be destroyed only among the other members, in reverse order of
// their declaration.
ExerciseWindow::~ExerciseWindow() {
  // First of all: once the run is gone no worker posts to this window or touches its fields.
  curveRun_.reset();
}

// The order of the calls is the order of the tabs. Pages made with new have no parent at first;
// addTab hands them to the tab widget, which then deletes them.
void ExerciseWindow::BuildFrame() {
  SetUpExerciseWindow(*this, look_.Caption, look_.ClientSize, look_.Background);
  PageControl1 = MakePageControl(this, look_.PageControl1);
  TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("System"));
  TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("Simulation"));
  TabSheet3 = new TheoryPage(look_.TheoryRows, look_.SimulationWidth);
  PageControl1->addTab(TabSheet3, QStringLiteral("Theory"));
  // The policy is built on the Theory page, so that page has to exist first.
  seedPolicy_ = std::make_unique<SeedPolicy>(*TabSheet3);
  TabSheet4 = new CurvesPage(look_.Curves, look_.SimulationWidth);
  PageControl1->addTab(TabSheet4, QStringLiteral("Curves"));
  TabSheet5 = new HistogramPage(look_.SimulationWidth, *shownPalette_);
  PageControl1->addTab(TabSheet5, QStringLiteral("Histogram"));
  CloseBtn = MakeButton(this, "CloseBtn", QStringLiteral("Close"), QRect(632, 3, 41, 25));
}

// To be called once: a second call would connect the buttons again, and one click would then run
// its handler twice. FormCreate comes last, so that control changes it makes reach the handlers.
void ExerciseWindow::Finish() {
  // Handlers are attached only now: building the pages ran none of them.
  ConnectSharedHandlers();
  ConnectKeys();
  ConnectExerciseSaving();
  FollowActivePalette();
  FormCreate();
}

// Needs the pages complete, as it dereferences their controls. Buttons use Qt connections, which
// add up, while a bar has one OnChange, so assigning it again replaces the handler.
void ExerciseWindow::ConnectSharedHandlers() {
  connect(CloseBtn, &QPushButton::clicked, this, &ExerciseWindow::CloseBtnClick);
  connect(PeBtn, &QPushButton::clicked, this, &ExerciseWindow::PeBtnClick);
  connect(ResetBtn, &QPushButton::clicked, this, &ExerciseWindow::ResetBtnClick);
  TrackBarStd->OnChange = [this] { TrackBarStdChange(); };
  TrackBarMean->OnChange = [this] { TrackBarMeanChange(); };
  TrackBarG1->OnChange = [this] { TrackBarG1Change(); };
  TrackBarPith->OnChange = [this] { TrackBarPithChange(); };
  TrackBarChartLeftAxisMax->OnChange = [this] { TrackBarChartLeftAxisMaxChange(); };

  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  connect(CreateSignalsBtn, &QPushButton::clicked, this, &ExerciseWindow::CreateSignalsBtnClick);
  connect(SimulationBtn, &QPushButton::clicked, this, &ExerciseWindow::SimulationBtnClick);

  // Pages are compared by widget, not by index, so this holds if the tabs are reordered. Theory
  // and Curves are brought up to date each time they come to the front.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    if (PageControl1->currentWidget() == TabSheet3) ShowTheory();
    if (PageControl1->currentWidget() == TabSheet4) ShowCurvesPage();
  });
  connect(TabSheet3->CheckBoxUseSeed, &QCheckBox::toggled, this,
          [this](bool checked) { seedPolicy_->UseSeedChecked(checked); });

  connect(TabSheet4->DrawCurveBtn, &QPushButton::clicked, this,
          &ExerciseWindow::CurvesDrawBtnClick);
  connect(TabSheet4->RunCurveBtn, &QPushButton::clicked, this, &ExerciseWindow::CurvesRunBtnClick);
  connect(TabSheet4->CancelCurveBtn, &QPushButton::clicked, this,
          &ExerciseWindow::CurvesCancelBtnClick);
  connect(TabSheet4->KeepCurveBtn, &QPushButton::clicked, this,
          &ExerciseWindow::CurvesKeepBtnClick);
  // One signal per change of rule: the second button's.
  connect(TabSheet4->RadioBestG1, &QRadioButton::toggled, this,
          &ExerciseWindow::CurvesDrawBtnClick);
  // Likewise the second button of its pair: it toggles on when Samples/Pulse is chosen and off
  // when SNR is, so either switch draws once.
  connect(TabSheet4->RadioAgainstSamples, &QRadioButton::toggled, this,
          &ExerciseWindow::CurvesDrawBtnClick);
}

// Updates a page only while it is in front; the tab change handler catches up the others when they
// are shown.
void ExerciseWindow::RefreshShownPage() {
  if (PageControl1->currentWidget() == TabSheet3) ShowTheory();
  if (PageControl1->currentWidget() == TabSheet4) ShowOwnCharts(TabSheet4);
}

bool ExerciseWindow::GenerateWithSeed(const std::function<void()>& generate) {
  return seedPolicy_->Generate(generate);
}

// Works from within the close event because Qt looks at this attribute after the event has been
// accepted, then deletes the window later from the event loop. The window must therefore be
// allocated with new.
void ExerciseWindow::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void ExerciseWindow::closeEvent(QCloseEvent* event) {
  // A closed window stops its run at once; the window itself goes later.
  if (curveRun_) curveRun_->Stop();
  FormClose();
  event->accept();
}

// Goes through close(), so the button and the title bar share the path in closeEvent.
void ExerciseWindow::CloseBtnClick() { close(); }

}  // namespace trelvane
