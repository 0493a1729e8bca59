// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/on_off_window.h"

#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "project_two/core/on_off_receiver.h"

#include <array>
#include <memory>

using namespace trelvane;

namespace {

// Background: the system's button-face colour. The sweep runs thresholds -14.0 to 30.0, 441 of
// them.
const ExerciseWindowLook kLook{
    .ObjectName = "Form2",
    .Caption = QStringLiteral("Project #2"),
    .Project = 2,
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

// Builds the project's own widgets on top of the shared exercise window. The order matters:
// labels, prior row and charts come first, then the tips and control registrations that
// dereference them, then the change handlers, and Finish last.
TForm2::TForm2(QWidget* parent) : ExerciseWindow(kLook, std::make_unique<OnOffReceiver>(), parent) {
  static constexpr std::array<const char*, 4> kResultLabels{"LabelMaxDistrValue", "LabelPE0Error",
                                                            "LabelPE1Error", "LabelPAllError"};
  const std::vector<QLabel*> results = AddResultLabels(kResultLabels);
  // The indexes follow the order of kResultLabels, so reordering the names means reordering these
  // four lines too.
  LabelMaxDistrValue = results[0];
  LabelPE0Error = results[1];
  LabelPE1Error = results[2];
  LabelPAllError = results[3];

  // The row hands back its bar and both captions; they are kept as members because
  // TrackBarPithSChange rewrites the captions whenever the bar moves.
  const PriorRow prior = AddPriorRow(GroupBox7);
  Label7 = prior.P1Label;
  TrackBarPithS = prior.Bar;
  Label15 = prior.P2Label;
  Label8 = MakeLabel(TabSheet2, "Label8", QStringLiteral("Real P1 = "), 240, 504);
  Label14 = MakeLabel(TabSheet2, "Label14", QStringLiteral("Real P2 = "), 240, 520);

  // No send-again zone in this project.
  TabSheet3->LabelSendAgainRatio->hide();
  BuildWeightedChart();
  BuildRocChart();

  AddFormulaTips();
  AddExerciseControl(BarControl("P1S", *TrackBarPithS, 100), 1);
  AddExerciseControl(CheckControl("OtherSnrs", *CheckBoxOtherSnrs), 3);
  AddExerciseControl(NumberEditControl("FalseAlarmRate", *NeymanPearson->EditFalseAlarmRate), 3);

  // Assigned only after both captions and the bar exist, since the handler uses all three.
  TrackBarPithS->OnChange = [this] { TrackBarPithSChange(); };
  connect(CheckBoxOtherSnrs, &QCheckBox::toggled, this, &TForm2::DrawRocs);
  // The lambda supplies the argument that RateEntered, a signal without parameters, cannot carry.
  connect(NeymanPearson, &NeymanPearsonPanel::RateEntered, this,
          [this] { ShowNeymanPearson(true); });
  Finish();
}

void TForm2::FormCreate() {
  SetSystemDefaults();
  SetSimulationDefaults();
}

// Runs the grid analysis for the given mean and std with the window's current G1, P1 and P2, then
// publishes the numbers. The labels are refreshed on each call, the chart only when draw is true.
void TForm2::CalculateErrors(bool draw, double mean, double std) {
  // The result is written into a member, which the labels and the drawing below then read, so this
  // call has to come first.
  AnalyseOnOff(mean, std, G1, P1, P2, analysis_);
  Pe = analysis_.Pe;
  MaxDistrValue = analysis_.MaxDistrValue;

  LabelMaxDistrValue->setText(QStringLiteral("Max Value = ") + FloatToStr(MaxDistrValue));
  LabelPE0Error->setText(QStringLiteral("PE0 Error = ") + FloatToStr(analysis_.PE0Error));
  LabelPE1Error->setText(QStringLiteral("PE1 Error = ") + FloatToStr(analysis_.PE1Error));
  LabelPAllError->setText(QStringLiteral("Pe = ") + FloatToStr(Pe));
  if (!draw) return;

  const std::array<RegionRun, 2> runs = OnOffRegionRuns(analysis_);
  // The single threshold gives a single marker, at the same G1 the analysis has just used.
  const std::array<double, 1> markers{G1};
  DrawDensities(analysis_.Pdf0, analysis_.Pdf1, runs, markers);
}

void TForm2::TrackBarPithSChange() {
  // The bar counts in hundredths: position 30 gives P1S 0.3, and the captions read P1 as 0.3 and
  // P2 as 0.7. Dividing by 100.0 keeps the fraction.
  P1S = TrackBarPithS->Position() / 100.0;
  SetCaption(Label7, QStringLiteral("P1=") + FloatToStr(P1S));
  SetCaption(Label15, QStringLiteral("P2=") + FloatToStr(1 - P1S));
}

// Uses the same conversion as TrackBarPithSChange but leaves the captions alone, so the two must
// keep the same scale.
void TForm2::ReadOwnOptions() { P1S = TrackBarPithS->Position() / 100.0; }

void TForm2::ShowOwnResults(const RunOutcome& outcome) {
  // An outcome without counts leaves the captions of the previous run standing.
  if (!outcome.Counts) return;
  const PulseCounts& counts = *outcome.Counts;
  // The cast avoids integer division, which would give 0 for nearly every mix: 30 ones and 70
  // zeros give 0.3, shown as "0.3 (30)" in a locale with a decimal point. At least one pulse must
  // have been counted.
  const double ratio = static_cast<double>(counts.Ones) / (counts.Ones + counts.Zeros);
  SetCaption(Label8, QStringLiteral("Real P1 = %1 (%2)").arg(FloatToStr(ratio)).arg(counts.Ones));
  // Taken as the complement of the first ratio, so the two shares shown belong to the same total.
  SetCaption(Label14,
             QStringLiteral("Real P2 = %1 (%2)").arg(FloatToStr(1 - ratio)).arg(counts.Zeros));
}
