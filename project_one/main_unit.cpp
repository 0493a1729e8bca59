/*
 * Builds the Project #1 window from a constant table of sizes and captions, and shows the grid
 * analysis of the antipodal receiver on its "System" page. The constructor hands the table to the
 * base window, creates the labels and then finishes the base's setup; FormCreate fills in the
 * defaults. After that, CalculateErrors turns a mean, a deviation and the current G1 into label
 * texts and, on request, the density chart. The analysis is kept in a member that is overwritten
 * by each calculation.
 */
#include "project_one/main_unit.h"

#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"

#include <array>

using namespace trelvane;

namespace {

// Background: the system's menu colour. The sweep runs thresholds 0.0 to 30.0, 301 of them.
const ExerciseWindowLook kLook{
    .objectName = "Form1",
    .caption = QStringLiteral("Project #1"),
    .clientSize = QSize(681, 578),
    .background = QPalette::Window,
    .pageControl1 = QRect(7, 0, 674, 578),
    .groupBox1 = QRect(4, 6, 663, 374),
    .groupBox2Height = 130,
    .groupBox3 = QRect(4, 386, 663, 161),
    .chart1Width = 367,
    .listBox1Height = 112,
    .minValueTop = 136,
    .peBtn = QPoint(576, 395),
    .g1Minimum = 0,
    .defaultMean = 2.0,
    .defaultG1 = 1.0,
    .firstSweepStep = kAntipodalSweepFirstStep,
    .lastSweepStep = kAntipodalSweepLastStep,
    .simulationWidth = 666,
    .options = {.pulseValue = 2,
                .thresholdText = "1,225",
                .thresholdLabel = "Label7",
                .samplesPerPulseLabel = "Label8",
                .groupHeight = 88},
    .results = QPoint(8, 488),
    .pulsesCaption = QStringLiteral("Number Of Pulses = -"),
    .errorsCaption = QStringLiteral("Total Errors = -"),
    .meanCaption = QStringLiteral("Mean Error = -"),
    .theoryRows = {QStringLiteral("Max Value"), QStringLiteral("Overlaped Area"),
                   QStringLiteral("PQ1 Error = PQ0 Error"),
                   QStringLiteral("P(A) Error = P(-A) Error"), QStringLiteral("P(K) Error"),
                   QStringLiteral("Pe"), QStringLiteral("Best G1"),
                   QStringLiteral("Pe at best G1")},
    .curves = {.fixedRuleCaption = QStringLiteral("G1 a fixed fraction of A"),
               .bestRuleCaption = QStringLiteral("Best G1 at each SNR"),
               .sendAgain = true},
};

}  // namespace

TForm1::TForm1(QWidget* parent) : ExerciseWindow(kLook, parent) {
  static constexpr std::array<const char*, 7> kResultLabels{
      "LabelADError", "LabelMaxDistrValue", "LabelOverLapedArea", "LabelPQError",
      "LabelPAError", "LabelKError",        "LabelPAllError"};
  // The labels are matched to the members by position, so the order of the names above and of the
  // assignments below must change together.
  const std::vector<QLabel*> results = AddResultLabels(kResultLabels);
  LabelADError = results[0];
  LabelMaxDistrValue = results[1];
  LabelOverLapedArea = results[2];
  LabelPQError = results[3];
  LabelPAError = results[4];
  LabelKError = results[5];
  LabelPAllError = results[6];
  // On the same line as the run's other results, whose top is also 488 in the table above.
  Label12 = MakeLabel(TabSheet2, "Label12", QStringLiteral("Send Again Requests = -"), 200, 488);
  Finish();
}

void TForm1::FormCreate() {
  SetSystemDefaults();
  TrackBarG1Change();
  SetSimulationDefaults();
}

// G1 is read from the window, not passed in, so it has to be up to date before the call. Pe,
// MaxDistrValue and the labels are renewed whether or not the chart is drawn.
void TForm1::CalculateErrors(bool draw, double mean, double std) {
  AnalyseAntipodal(mean, std, G1, analysis_);
  Pe = analysis_.Pe;
  MaxDistrValue = analysis_.MaxDistrValue;

  // The grid's area is compared with the 1 of a full density: an area of 0.998 shows an error of
  // 0.002, and one above 1 shows a negative error.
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

  // The bars are derived from the analysis just made, so this must follow AnalyseAntipodal. The -A
  // density goes first in the drawing call, then +A.
  const std::array<RegionRun, 4> runs = AntipodalRegionRuns(analysis_);
  const std::array<double, 2> markers{G1, -G1};
  DrawDensities(analysis_.PdfMinusA, analysis_.PdfPlusA, runs, markers);
}
