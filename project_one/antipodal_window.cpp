// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/antipodal_window.h"

#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "project_one/core/antipodal_receiver.h"

#include <array>
#include <memory>

using namespace trelvane;

namespace {

// Background: the system's menu colour. The sweep runs thresholds 0.0 to 30.0, 301 of them.
const ExerciseWindowLook kLook{
    .ObjectName = "Form1",
    .Caption = QStringLiteral("Project #1"),
    .ClientSize = QSize(681, 578),
    .Background = QPalette::Window,
    .PageControl1 = QRect(7, 0, 674, 578),
    .GroupBox1 = QRect(4, 6, 663, 374),
    .GroupBox2Height = 130,
    .GroupBox3 = QRect(4, 386, 663, 161),
    .Chart1Width = 367,
    .ListBox1Height = 112,
    .MinValueTop = 136,
    .PeBtn = QPoint(576, 395),
    .G1Minimum = 0,
    .DefaultMean = 2.0,
    .DefaultG1 = 1.0,
    .FirstSweepStep = kAntipodalSweepFirstStep,
    .LastSweepStep = kAntipodalSweepLastStep,
    .SimulationWidth = 666,
    .Options = {.PulseValue = 2,
                .ThresholdText = "1,225",
                .ThresholdLabel = "Label7",
                .SamplesPerPulseLabel = "Label8",
                .GroupHeight = 88},
    .Results = QPoint(8, 488),
    .PulsesCaption = QStringLiteral("Number Of Pulses = -"),
    .ErrorsCaption = QStringLiteral("Total Errors = -"),
    .MeanCaption = QStringLiteral("Mean Error = -"),
    .TheoryRows = {QStringLiteral("Max Value"), QStringLiteral("Overlaped Area"),
                   QStringLiteral("PQ1 Error = PQ0 Error"),
                   QStringLiteral("P(A) Error = P(-A) Error"), QStringLiteral("P(K) Error"),
                   QStringLiteral("Pe"), QStringLiteral("Best G1"),
                   QStringLiteral("Pe at best G1")},
    .Curves = {.FixedRuleCaption = QStringLiteral("G1 a fixed fraction of A"),
               .BestRuleCaption = QStringLiteral("Best G1 at each SNR"),
               .SendAgain = true},
};

}  // namespace

// The base class gets the look and the receiver; the constructor then adds what only this window
// has, the seven result labels and the send-again count.
TForm1::TForm1(QWidget* parent)
    : ExerciseWindow(kLook, std::make_unique<AntipodalReceiver>(), parent) {
  // The order of these names is the order of the indices below: a name moved or inserted here must
  // move its assignment too, or numbers appear under the wrong label.
  static constexpr std::array<const char*, 7> kResultLabels{
      "LabelADError", "LabelMaxDistrValue", "LabelOverLapedArea", "LabelPQError",
      "LabelPAError", "LabelKError",        "LabelPAllError"};
  const std::vector<QLabel*> results = AddResultLabels(kResultLabels);
  LabelADError = results[0];
  LabelMaxDistrValue = results[1];
  LabelOverLapedArea = results[2];
  LabelPQError = results[3];
  LabelPAError = results[4];
  LabelKError = results[5];
  LabelPAllError = results[6];
  Label12 = MakeLabel(TabSheet2, "Label12", QStringLiteral("Send Again Requests = -"), 200, 488);
  // Has to follow the assignments above, because it sets tooltips through those label pointers.
  AddFormulaTips();
  Finish();
}

void TForm1::FormCreate() {
  SetSystemDefaults();
  TrackBarG1Change();
  SetSimulationDefaults();
}

// The threshold is the member G1, not a parameter, so it must be up to date before the call.
// `analysis_` is filled in place, and Pe and MaxDistrValue are copied from it into the window's
// own members.
void TForm1::CalculateErrors(bool draw, double mean, double std) {
  AnalyseAntipodal(mean, std, G1, analysis_);
  Pe = analysis_.Pe;
  MaxDistrValue = analysis_.MaxDistrValue;

  // The share of a density's area that the grid misses: a grid area of 0.9973 shows as 0.0027.
  LabelADError->setText(QStringLiteral("Error (A/D) = ") + FloatToStr(1 - analysis_.GridArea));
  LabelMaxDistrValue->setText(QStringLiteral("Max Value = ") + FloatToStr(MaxDistrValue));
  LabelOverLapedArea->setText(QStringLiteral("Overlaped Area = ") +
                              FloatToStr(analysis_.OverlapArea));
  LabelPQError->setText(QStringLiteral("PQ1 Error = PQ0 Error = ") + FloatToStr(analysis_.PQError));
  LabelPAError->setText(QStringLiteral("P(A) Error = P(-A) Error = ") +
                        FloatToStr(analysis_.PAError));
  LabelKError->setText(QStringLiteral("P(K) Error = ") + FloatToStr(analysis_.PKError));
  LabelPAllError->setText(QStringLiteral("Pe = ") + FloatToStr(Pe));
  // The labels and members are already updated here; without `draw` only the chart stays as it
  // was.
  if (!draw) return;

  const std::array<RegionRun, 4> runs = AntipodalRegionRuns(analysis_);
  // One marker for each decision threshold; at G1 = 0 the two fall on the same place.
  const std::array<double, 2> markers{G1, -G1};
  DrawDensities(analysis_.PdfMinusA, analysis_.PdfPlusA, runs, markers);
}

void TForm1::ShowOwnResults(const RunOutcome& outcome) {
  // An outcome without a count leaves the label alone, whereas a run that made no request has a
  // count of 0 and shows it.
  if (!outcome.SendAgainRequests) return;
  SetCaption(Label12, QStringLiteral("Send Again Requests = ") +
                          QString::number(*outcome.SendAgainRequests));
}
