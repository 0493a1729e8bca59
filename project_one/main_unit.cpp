#include "project_one/main_unit.h"

#include "common/locale_number.h"
#include "common/window_frame.h"

#include <QCloseEvent>
#include <QGroupBox>

#include <array>

using namespace trelvane;

namespace {
constexpr int kSweepSteps = 301;  // thresholds 0.0 to 30.0
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1"));
  // Background: the system's menu colour.
  SetUpExerciseWindow(*this, QStringLiteral("Project #1"), QSize(681, 578), QPalette::Window);

  PageControl1 = MakePageControl(this, QRect(7, 0, 674, 578));
  TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("System"));
  TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("Simulation"));
  CloseBtn = MakeButton(this, "CloseBtn", QStringLiteral("Close"), QRect(632, 3, 41, 25));

  BuildSystemPage();
  BuildSimulationPage();
  // Handlers are attached only now: building the pages runs none of them.
  ConnectHandlers();
  FormCreate();
}

void TForm1::BuildSystemPage() {
  QGroupBox* groupBox1 = MakeGroupBox(TabSheet1, "GroupBox1", QStringLiteral("Distribution Options"),
                                      QRect(4, 6, 663, 374));
  Density = MakeDensityChart(groupBox1, QRect(2, 15, 659, 210));
  Chart2 = Density.Chart2;
  TrackBarChartLeftAxisMax = Density.TrackBarChartLeftAxisMax;

  TrackBarPith = MakeValueBar(groupBox1, "TrackBarPith", QStringLiteral("P(1)/P(2)"),
                              QRect(327, 230, 188, 30), 0, 100, 50);
  LabelPith = MakeValueLabel(groupBox1, "LabelPith", QStringLiteral("P(1) = 0,5 , P(2) = 0,5"),
                             QRect(532, 238, 122, 13));
  TrackBarMean = MakeValueBar(groupBox1, "TrackBarMean", QStringLiteral("Mean"),
                              QRect(327, 262, 235, 30), 0, 3000, 200);
  LabelMean = MakeValueLabel(groupBox1, "LabelMean", QStringLiteral("Mean = 2"),
                             QRect(575, 270, 79, 13));
  TrackBarStd = MakeValueBar(groupBox1, "TrackBarStd", QStringLiteral("Std"),
                             QRect(328, 294, 235, 30), 50, 1500, 141);
  LabelStd = MakeValueLabel(groupBox1, "LabelStd", QStringLiteral("Std = 1,41"),
                            QRect(575, 302, 79, 13));
  TrackBarG1 = MakeValueBar(groupBox1, "TrackBarG1", QStringLiteral("G1"),
                            QRect(328, 326, 235, 30), 0, 300, 10);
  LabelG1 = MakeValueLabel(groupBox1, "LabelG1", QStringLiteral("G1 = 1"), QRect(575, 334, 79, 13));

  QGroupBox* groupBox2 = MakeGroupBox(groupBox1, "GroupBox2", QString(), QRect(8, 230, 309, 130));
  static constexpr std::array<const char*, 7> kResultLabels{
      "LabelADError", "LabelMaxDistrValue", "LabelOverLapedArea", "LabelPQError",
      "LabelPAError", "LabelKError",        "LabelPAllError"};
  const std::vector<QLabel*> results = MakeResultLabels(groupBox2, kResultLabels);
  LabelADError = results[0];
  LabelMaxDistrValue = results[1];
  LabelOverLapedArea = results[2];
  LabelPQError = results[3];
  LabelPAError = results[4];
  LabelKError = results[5];
  LabelPAllError = results[6];

  QGroupBox* groupBox3 =
      MakeGroupBox(TabSheet1, "GroupBox3", QStringLiteral("Pe Error"), QRect(4, 386, 663, 161));
  Sweep = MakeSweepPanel(groupBox3, 367, 161 - 17, QRect(382, 12, 185, 112), QPoint(384, 136));
  Chart1 = Sweep.Chart1;
  ListBox1 = Sweep.ListBox1;
  LabelMinValue = Sweep.LabelMinValue;
  PeBtn = MakeButton(TabSheet1, "PeBtn", QStringLiteral("Calculate F(G1)"), QRect(576, 395, 86, 25));
  ResetBtn = MakeButton(TabSheet1, "ResetBtn", QStringLiteral("Reset"), QRect(576, 427, 86, 25));
}

void TForm1::ConnectHandlers() {
  connect(CloseBtn, &QPushButton::clicked, this, &TForm1::CloseBtnClick);
  connect(PeBtn, &QPushButton::clicked, this, &TForm1::PeBtnClick);
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
  TrackBarStd->OnChange = [this] { TrackBarStdChange(); };
  TrackBarMean->OnChange = [this] { TrackBarMeanChange(); };
  TrackBarG1->OnChange = [this] { TrackBarG1Change(); };
  TrackBarPith->OnChange = [this] { TrackBarPithChange(); };
  TrackBarChartLeftAxisMax->OnChange = [this] { TrackBarChartLeftAxisMaxChange(); };
  ConnectSimulationHandlers();
}

void TForm1::FormCreate() {
  PageControl1->setCurrentWidget(TabSheet1);
  LabelMinValue->setText(QStringLiteral("Min Value = -"));
  LabelMinValue->adjustSize();

  Mean = 2.0;
  Std = 1.41;
  P1 = 0.5;
  P2 = 0.5;
  G1 = 1.0;

  // A bar whose position changes runs its handler here, with the fields already at defaults.
  TrackBarG1->SetPosition(10);
  TrackBarStd->SetPosition(141);
  TrackBarMean->SetPosition(200);
  TrackBarPith->SetPosition(50);
  TrackBarChartLeftAxisMax->SetPosition(15);

  Chart2->BottomAxis().SetMaximum(15);
  Chart2->BottomAxis().SetMinimum(-15);
  CalculateErrors(true, Mean, Std);
  TrackBarG1Change();

  NumberOfSamples = SpinEditSamples->Value();
  TrackBar1->SetPosition(500);
  Label6->setText(QString::number(TrackBar1->Position()));
  Label6->adjustSize();
}

void TForm1::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::CloseBtnClick() { close(); }

void TForm1::TrackBarStdChange() {
  Std = TrackBarStd->Position() / 100.0;
  CalculateErrors(true, Mean, Std);
  LabelStd->setText(QStringLiteral("Std = ") + FloatToStr(Std));
}

void TForm1::TrackBarMeanChange() {
  Mean = TrackBarMean->Position() / 100.0;
  CalculateErrors(true, Mean, Std);
  LabelMean->setText(QStringLiteral("Mean = ") + FloatToStr(Mean));
}

void TForm1::TrackBarG1Change() {
  G1 = TrackBarG1->Position() / 10.0;
  LabelG1->setText(QStringLiteral("G1 = ") + FloatToStr(G1));
  CalculateErrors(true, Mean, Std);
}

void TForm1::TrackBarPithChange() {
  // In this project the priors only feed their label.
  P1 = TrackBarPith->Position() / 100.0;
  P2 = 1 - P1;
  LabelPith->setText(QStringLiteral("P(1) = ") + FloatToStr(P1) + QStringLiteral(" , P(2) = ") +
                     FloatToStr(P2));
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

void TForm1::PeBtnClick() {
  ClearSweep(Sweep);
  std::array<double, kSweepSteps> FG1Values{};
  std::array<double, kSweepSteps> thresholds{};
  for (int i = 0; i < kSweepSteps; ++i) {
    G1 = i / 10.0;
    CalculateErrors(false, Mean, Std);
    FG1Values[static_cast<std::size_t>(i)] = Pe;
    thresholds[static_cast<std::size_t>(i)] = G1;
  }
  ShowSweep(Sweep, FG1Values, thresholds);
  G1 = TrackBarG1->Position() / 10.0;
  TrackBarG1Change();
}

void TForm1::ResetBtnClick() {
  FormCreate();
  Sweep.Series2->Clear();
  ListBox1->clear();
}
