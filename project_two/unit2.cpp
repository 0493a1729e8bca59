/*
 * Builds the on-off exercise window from a fixed layout table and recomputes the figures of its
 * System page. The constructor hands the table to the base class, then adds the result labels, a
 * prior row, the weighted-density chart and the ROC chart, whose series get no points here.
 * CalculateErrors combines the mean and deviation passed in with the threshold and priors held by
 * the window, keeps the result in analysis_, and feeds the labels and the density chart from it.
 */
#include "project_two/unit2.h"

#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"

#include <array>
#include <cmath>

using namespace trelvane;

namespace {

// Background: the system's button-face colour. The sweep runs thresholds -14.0 to 30.0, 441 of
// them.
const ExerciseWindowLook kLook{
    .ObjectName = "Form2",
    .Caption = QStringLiteral("Project #2"),
    .ClientSize = QSize(686, 588),
    .Background = QPalette::Button,
    .PageControl1 = QRect(9, 0, 677, 588),
    .GroupBox1 = QRect(7, 6, 663, 365),
    .GroupBox2Height = 83,
    .GroupBox3 = QRect(7, 378, 663, 173),
    .Chart1Width = 375,
    .ListBox1Height = 125,
    .MinValueTop = 144,
    .PeBtn = QPoint(578, 387),
    .G1Minimum = -140,
    .DefaultMean = 5.0,
    .DefaultG1 = 2.5,
    .FirstSweepStep = kOnOffSweepFirstStep,
    .LastSweepStep = kOnOffSweepLastStep,
    .SimulationWidth = 669,
    .Options = {.PulseValue = 5,
                .ThresholdText = "2,5",
                .ThresholdLabel = "Label12",
                .SamplesPerPulseLabel = "Label13",
                .GroupHeight = 91,
                .SystemInputX = 115},
    .Results = QPoint(8, 504),
    .PulsesCaption = QStringLiteral("Number Of Pulses :"),
    .ErrorsCaption = QStringLiteral("Total Errors :"),
    .MeanCaption = QStringLiteral("Mean Error :"),
    .TheoryRows = {QStringLiteral("Max Value"), QStringLiteral("PE0 Error"),
                   QStringLiteral("PE1 Error"), QStringLiteral("Pe"), QStringLiteral("Best G1"),
                   QStringLiteral("Pe at best G1")},
    .Curves = {.FixedRuleCaption = QStringLiteral("Fixed G1"),
               .BestRuleCaption = QStringLiteral("MAP threshold at each SNR"),
               .SendAgain = false},
};

}  // namespace

// The base constructor completes before this class's nullptr member initialisers run, so the own
// widgets are created in this body; a pointer set any earlier would be reset to null.
TForm2::TForm2(QWidget* parent) : ExerciseWindow(kLook, parent) {
  static constexpr std::array<const char*, 4> kResultLabels{"LabelMaxDistrValue", "LabelPE0Error",
                                                            "LabelPE1Error", "LabelPAllError"};
  const std::vector<QLabel*> results = AddResultLabels(kResultLabels);
  // The labels are picked by position: these indices follow the order of kResultLabels, so a name
  // moved there must move here too, or a value is written into the wrong label.
  LabelMaxDistrValue = results[0];
  LabelPE0Error = results[1];
  LabelPE1Error = results[2];
  LabelPAllError = results[3];

  const PriorRow prior = AddPriorRow(GroupBox7);
  Label7 = prior.P1Label;
  TrackBarPithS = prior.Bar;
  Label15 = prior.P2Label;
  // The top of 504 equals that of Results in kLook, and the second label sits 16 pixels lower.
  Label8 = MakeLabel(TabSheet2, "Label8", QStringLiteral("Real P1 = "), 240, 504);
  Label14 = MakeLabel(TabSheet2, "Label14", QStringLiteral("Real P2 = "), 240, 520);

  // No send-again zone in this project.
  TabSheet3->LabelSendAgainRatio->hide();
  WeightedChart =
      TabSheet3->AddSecondChart("WeightedChart", QStringLiteral("P1 f1(x) and P2 f0(x)"));
  WeightedChart->BottomAxis().SetAutomatic(true);
  WeightedChart->LeftAxis().SetAutomatic(true);
  WeightedChart->SetAxisTitles(QStringLiteral("Weighted density"), QStringLiteral("x"));
  WeightedChart->SetLegendVisible(true);
  WeightedPulseSeries =
      WeightedChart->AddSeries(SeriesKind::FastLine, kClGreen, 2, QStringLiteral("P1 f1(x)"));
  WeightedZeroSeries =
      WeightedChart->AddSeries(SeriesKind::FastLine, kClRed, 2, QStringLiteral("P2 f0(x)"));
  // Black for G1 and blue for the MAP threshold are also the colours of the two operating points
  // on the ROC, so a threshold can be followed from one chart to the other.
  ThresholdSeries = WeightedChart->AddSeries(SeriesKind::Bar, kClBlack, 2, QStringLiteral("G1"));
  MapThresholdSeries =
      WeightedChart->AddSeries(SeriesKind::Bar, kClBlue, 2, QStringLiteral("MAP threshold"));
  BuildRocChart();
  Finish();
}

void TForm2::BuildRocChart() {
  // The curve's chart keeps the left half; the ROC takes the right one, with its check box
  // below it.
  constexpr int kCheckBoxRow = 22;
  const int height = TabSheet4->CurveChart->height() - kCheckBoxRow;
  RocChart = TabSheet4->AddSecondChart("RocChart", QStringLiteral("ROC"), height);
  RocChart->SetAxisTitles(QStringLiteral("P(detection)"), QStringLiteral("P(false alarm)"));
  // Both axes carry probabilities, so they are fixed at 0 to 1 and the picture keeps its scale
  // when the SNR changes.
  RocChart->BottomAxis().SetMaximum(1);
  RocChart->BottomAxis().SetMinimum(0);
  RocChart->LeftAxis().SetMaximum(1);
  RocChart->LeftAxis().SetMinimum(0);
  // The curves rise to the top left: the bottom right stays free for the legend.
  RocChart->SetLegendVisible(true, Qt::AlignBottom | Qt::AlignRight);
  RocSeries = RocChart->AddSeries(SeriesKind::FastLine, kClGreen, 2, QStringLiteral("ROC"));
  // Matched by index with kOtherSnrChangesDb: blues for the gains, orange and brown for the
  // losses, the darker of each pair for 6 dB. Another SNR change needs another colour here.
  const std::array<QColor, 4> otherColours{QColor(0, 96, 160), QColor(0, 160, 220),
                                           QColor(220, 140, 0), QColor(160, 80, 0)};
  for (std::size_t i = 0; i < kOtherSnrChangesDb.size(); ++i) {
    const double change = kOtherSnrChangesDb[i];
    // The sign is written apart from the magnitude: -3 gives "SNR - 3 dB" and 6 gives "SNR + 6
    // dB".
    const QString name = QStringLiteral("SNR %1 %2 dB")
                             .arg(change > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                             .arg(std::abs(change));
    // ShowSystemPageCurves finds the series of change i at index i, so they are appended in array
    // order, and this method may run only once per window.
    OtherSnrRocSeries.push_back(
        RocChart->AddSeries(SeriesKind::FastLine, otherColours[i], 1, name));
  }
  RocG1Series = RocChart->AddSeries(SeriesKind::Marker, kClBlack, 2, QStringLiteral("G1"));
  RocMapSeries =
      RocChart->AddSeries(SeriesKind::Marker, kClBlue, 2, QStringLiteral("MAP threshold"));

  CheckBoxOtherSnrs =
      new QCheckBox(QStringLiteral("Other SNRs: 3 dB and 6 dB above and below"), TabSheet4);
  CheckBoxOtherSnrs->setObjectName(QStringLiteral("CheckBoxOtherSnrs"));
  // QRect::bottom() is top + height - 1, so the box starts 3 pixels below the chart, inside the
  // row of 22 that was kept free.
  CheckBoxOtherSnrs->move(RocChart->x(), RocChart->geometry().bottom() + 4);
  CheckBoxOtherSnrs->adjustSize();
}

// Both widgets are dereferenced here, so the constructor must have created them before this runs.
void TForm2::ConnectOwnHandlers() {
  TrackBarPithS->OnChange = [this] { TrackBarPithSChange(); };
  // The signal comes on checking and on unchecking, so one method both draws the extra curves and
  // clears them.
  connect(CheckBoxOtherSnrs, &QCheckBox::toggled, this, &TForm2::ShowSystemPageCurves);
}

void TForm2::FormCreate() {
  SetSystemDefaults();
  SetSimulationDefaults();
}

void TForm2::TrackBarPithChange() {
  // The base handler goes first, because the analysis reads the priors from the members and not
  // from arguments.
  ExerciseWindow::TrackBarPithChange();
  CalculateErrors(true, Mean, Std);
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
  // Without drawing, the run is still counted and Pe, MaxDistrValue and the labels are already
  // new; just the chart keeps its previous picture.
  if (!draw) return;

  const std::array<RegionRun, 2> runs = OnOffRegionRuns(analysis_);
  const std::array<double, 1> markers{G1};
  DrawDensities(analysis_.Pdf0, analysis_.Pdf1, runs, markers);
}
