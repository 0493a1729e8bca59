#include "common/window/exercise_window.h"

#include "common/ui/widgets.h"
#include "common/window/window_frame.h"

#include <QCloseEvent>
#include <QGroupBox>

namespace trelvane {

ExerciseWindow::ExerciseWindow(const ExerciseWindowLook& look, QWidget* parent)
    : QWidget(parent, Qt::Window), look_(look) {
  setObjectName(QString::fromLatin1(look.objectName));
  Mean = look.defaultMean;
  G1 = look.defaultG1;
  BuildFrame();
  BuildSystemPage();
  BuildSimulationPage();
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::BuildFrame() {
  SetUpExerciseWindow(*this, look_.caption, look_.clientSize, look_.background);
  PageControl1 = MakePageControl(this, look_.pageControl1);
  TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("System"));
  TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("Simulation"));
  CloseBtn = MakeButton(this, "CloseBtn", QStringLiteral("Close"), QRect(632, 3, 41, 25));
}

void ExerciseWindow::Finish() {
  // Handlers are attached only now: building the pages ran none of them.
  ConnectSharedHandlers();
  ConnectOwnHandlers();
  FormCreate();
}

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
}

void ExerciseWindow::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void ExerciseWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void ExerciseWindow::CloseBtnClick() { close(); }

}  // namespace trelvane
