#include "common/window/exercise_window.h"

#include "common/core/random_generator.h"
#include "common/core/text_to_number.h"
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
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
  TabSheet3 = new TheoryPage(look_.theoryRows, look_.simulationWidth);
  PageControl1->addTab(TabSheet3, QStringLiteral("Theory"));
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

  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { RefreshTheoryIfShown(); });
  connect(TabSheet3->CheckBoxUseSeed, &QCheckBox::toggled, this, &ExerciseWindow::UseSeedChecked);
}

void ExerciseWindow::RefreshTheoryIfShown() {
  if (PageControl1->currentWidget() == TabSheet3) ShowTheory();
}

void ExerciseWindow::UseSeedChecked(bool checked) {
  if (checked && lastSeed_ && TabSheet3->EditSeed->text().trimmed().isEmpty()) {
    TabSheet3->EditSeed->setText(QString::number(*lastSeed_));
  }
}

bool ExerciseWindow::GenerateWithSeed(const std::function<void()>& generate) {
  if (TabSheet3->CheckBoxUseSeed->isChecked()) {
    const QString text = TabSheet3->EditSeed->text();
    const std::optional<std::uint64_t> seed = ParseSeed(text.toStdString());
    if (!seed) {
      ShowMessage(InvalidSeedMessage(text));
      return false;
    }
    UseSeedForNextReseed(seed);
  }
  const std::uint64_t reseeds = ReseedCount();
  // A generation refused before it reseeds must not leave its seed to the next one.
  struct WithdrawSeed {
    ~WithdrawSeed() { UseSeedForNextReseed(std::nullopt); }
  } withdraw;
  generate();
  if (ReseedCount() != reseeds) {
    lastSeed_ = LastSeed();
    TabSheet3->ShowSeed(*lastSeed_);
  }
  return true;
}

void ExerciseWindow::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void ExerciseWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void ExerciseWindow::CloseBtnClick() { close(); }

}  // namespace trelvane
