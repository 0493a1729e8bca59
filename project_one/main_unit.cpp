#include "project_one/main_unit.h"

#include "common/window/exercise_window.h"
#include "common/ui/locale_number.h"
#include "common/window/system_page_steps.h"

#include <QCloseEvent>

#include <array>

using namespace trelvane;

namespace {

constexpr int kFirstSweepStep = 0;   // thresholds 0.0 ...
constexpr int kLastSweepStep = 300;  // ... to 30.0, 301 of them

const SystemDefaults kDefaults{.mean = 2.0, .g1 = 1.0};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1"));
  // Background: the system's menu colour.
  BuildExerciseFrame(*this, {QStringLiteral("Project #1"), QSize(681, 578), QPalette::Window,
                             QRect(7, 0, 674, 578)});
  BuildSystemPage();
  BuildSimulationPage();
  // Handlers are attached only now: building the pages runs none of them.
  ConnectHandlers();
  FormCreate();
}

void TForm1::BuildSystemPage() {
  static constexpr std::array<const char*, 7> kResultLabels{
      "LabelADError", "LabelMaxDistrValue", "LabelOverLapedArea", "LabelPQError",
      "LabelPAError", "LabelKError",        "LabelPAllError"};
  const SystemPageLayout layout{.groupBox1 = QRect(4, 6, 663, 374),
                                .groupBox2Height = 130,
                                .groupBox3 = QRect(4, 386, 663, 161),
                                .chart1Width = 367,
                                .listBox1Height = 112,
                                .minValueTop = 136,
                                .peBtn = QPoint(576, 395),
                                .g1Minimum = 0};
  const std::vector<QLabel*> results = BuildSystemPageControls(*this, layout, kResultLabels);
  LabelADError = results[0];
  LabelMaxDistrValue = results[1];
  LabelOverLapedArea = results[2];
  LabelPQError = results[3];
  LabelPAError = results[4];
  LabelKError = results[5];
  LabelPAllError = results[6];
}

void TForm1::ConnectHandlers() {
  ConnectSystemHandlers(*this);
  ConnectSimulationHandlers();
}

void TForm1::FormCreate() {
  SetSystemDefaults(*this, kDefaults);
  TrackBarG1Change();
  SetSimulationDefaults(*this);
}

void TForm1::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::CloseBtnClick() { close(); }

void TForm1::TrackBarStdChange() { ApplyStdBar(*this); }

void TForm1::TrackBarMeanChange() { ApplyMeanBar(*this); }

void TForm1::TrackBarG1Change() { ApplyG1Bar(*this); }

void TForm1::TrackBarPithChange() {
  // In this project the priors only feed their label.
  ApplyPriorBar(*this);
}

void TForm1::TrackBarChartLeftAxisMaxChange() {
  ZoomDensityChart(*Chart2, TrackBarChartLeftAxisMax->Position());
}

void TForm1::CalculateErrors(bool draw, double mean, double std) {
  AnalyseAntipodal(mean, std, G1, analysis_);
  Pe = analysis_.Pe;
  MaxDistrValue = analysis_.MaxDistrValue;

  LabelADError->setText(QStringLiteral("Error (A/D) = ") + FloatToStr(1 - analysis_.GridArea));
  LabelMaxDistrValue->setText(QStringLiteral("Max Value = ") + FloatToStr(MaxDistrValue));
  LabelOverLapedArea->setText(QStringLiteral("Overlaped Area = ") +
                              FloatToStr(analysis_.OverlapArea));
  LabelPQError->setText(QStringLiteral("PQ1 Error = PQ0 Error = ") + FloatToStr(analysis_.PQError));
  LabelPAError->setText(QStringLiteral("P(A) Error = P(-A) Error = ") +
                        FloatToStr(analysis_.PAError));
  LabelKError->setText(QStringLiteral("P(K) Error = ") + FloatToStr(analysis_.PKError));
  LabelPAllError->setText(QStringLiteral("Pe = ") + FloatToStr(Pe));
  if (!draw) return;

  const std::array<RegionRun, 4> runs = AntipodalRegionRuns(analysis_);
  const std::array<double, 2> markers{G1, -G1};
  DrawDensityChart(Density, {&analysis_.PdfMinusA, &analysis_.PdfPlusA, runs, markers,
                             MaxDistrValue});
}

void TForm1::PeBtnClick() { SweepThreshold(*this, kFirstSweepStep, kLastSweepStep); }

void TForm1::ResetBtnClick() {
  FormCreate();
  Sweep.Series2->Clear();
  ListBox1->clear();
}
