#include "project_two/unit2.h"

#include "common/window/exercise_window.h"
#include "common/ui/locale_number.h"
#include "common/window/system_page_steps.h"

#include <QCloseEvent>

#include <array>

using namespace trelvane;

namespace {

constexpr int kFirstSweepStep = -140;  // thresholds -14.0 ...
constexpr int kLastSweepStep = 300;    // ... to 30.0, 441 of them

const SystemDefaults kDefaults{.mean = 5.0, .g1 = 2.5};

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  // Background: the system's button-face colour.
  BuildExerciseFrame(*this, {QStringLiteral("Project #2"), QSize(686, 588), QPalette::Button,
                             QRect(9, 0, 677, 588)});
  BuildSystemPage();
  BuildSimulationPage();
  // Handlers are attached only now: building the pages runs none of them.
  ConnectHandlers();
  FormCreate();
}

void TForm2::BuildSystemPage() {
  static constexpr std::array<const char*, 4> kResultLabels{"LabelMaxDistrValue", "LabelPE0Error",
                                                            "LabelPE1Error", "LabelPAllError"};
  const SystemPageLayout layout{.groupBox1 = QRect(7, 6, 663, 365),
                                .groupBox2Height = 83,
                                .groupBox3 = QRect(7, 378, 663, 173),
                                .chart1Width = 375,
                                .listBox1Height = 125,
                                .minValueTop = 144,
                                .peBtn = QPoint(578, 387),
                                .g1Minimum = -140};
  const std::vector<QLabel*> results = BuildSystemPageControls(*this, layout, kResultLabels);
  LabelMaxDistrValue = results[0];
  LabelPE0Error = results[1];
  LabelPE1Error = results[2];
  LabelPAllError = results[3];
}

void TForm2::ConnectHandlers() {
  ConnectSystemHandlers(*this);
  ConnectSimulationHandlers();
}

void TForm2::FormCreate() {
  // Unlike Project #1, the threshold's handler runs here only if the G1 bar moves.
  SetSystemDefaults(*this, kDefaults);
  SetSimulationDefaults(*this);
}

void TForm2::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TForm2::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm2::CloseBtnClick() { close(); }

void TForm2::TrackBarStdChange() { ApplyStdBar(*this); }

void TForm2::TrackBarMeanChange() { ApplyMeanBar(*this); }

void TForm2::TrackBarG1Change() { ApplyG1Bar(*this); }

void TForm2::TrackBarPithChange() {
  // In this project the priors weigh the two errors: the analysis runs again.
  ApplyPriorBar(*this);
  CalculateErrors(true, Mean, Std);
}

void TForm2::TrackBarChartLeftAxisMaxChange() {
  ZoomDensityChart(*Chart2, TrackBarChartLeftAxisMax->Position());
}

void TForm2::CalculateErrors(bool draw, double mean, double std) {
  ++AnalysisRuns;
  AnalyseOnOff(mean, std, G1, P1, P2, analysis_);
  Pe = analysis_.Pe;
  MaxDistrValue = analysis_.MaxDistrValue;

  LabelMaxDistrValue->setText(QStringLiteral("Max Value = ") + FloatToStr(MaxDistrValue));
  LabelPE0Error->setText(QStringLiteral("PE0 Error = ") + FloatToStr(analysis_.PE0Error));
  LabelPE1Error->setText(QStringLiteral("PE1 Error = ") + FloatToStr(analysis_.PE1Error));
  LabelPAllError->setText(QStringLiteral("Pe = ") + FloatToStr(Pe));
  if (!draw) return;

  const std::array<RegionRun, 2> runs = OnOffRegionRuns(analysis_);
  const std::array<double, 1> markers{G1};
  DrawDensityChart(Density, {&analysis_.Pdf0, &analysis_.Pdf1, runs, markers, MaxDistrValue});
}

void TForm2::PeBtnClick() { SweepThreshold(*this, kFirstSweepStep, kLastSweepStep); }

void TForm2::ResetBtnClick() {
  FormCreate();
  Sweep.Series2->Clear();
  ListBox1->clear();
}
