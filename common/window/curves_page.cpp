// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/curves_page.h"

#include "common/core/gain_curve.h"
#include "common/ui/active_palette.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"
#include "common/window/side_by_side_charts.h"
#include "common/window/simulation_options.h"

#include <QButtonGroup>

#include <algorithm>
#include <utility>

namespace trelvane {

namespace {

// Lays out the controls and the chart of the curves, reads the controls into CurveOptions, and
// holds the points that the chart draws. ShowAxis and ShowExactCurve set up a curve, and
// AddSimulatedPoint then adds the points of a run one at a time; SetSimulatedAside moves them to
// the last run and KeepCurve copies them into a short list of kept curves. The points are stored
// beside the chart's series because the logarithmic axis cannot draw them all, while DataTable
// exports the stored ones. A page without send-again has null pointers for those series, so they
// are tested before use.
constexpr int kMargin = 4;
constexpr int kGroupHeight = 152;
constexpr int kFirstRowTop = 16;
constexpr int kSecondRowTop = 42;
constexpr int kThirdRowTop = 68;
constexpr int kFourthRowTop = 94;
constexpr int kButtonTop = 120;
constexpr int kInputHeight = 21;
// Each top is derived from the one above, so a taller group moves everything below it: 4 + 152 + 5
// puts the status at 161 and the chart at 179, which leaves the chart a height of 363 down to
// kPageBottom.
constexpr int kStatusTop = kMargin + kGroupHeight + 5;
constexpr int kStatusX = 250;
constexpr int kChartTop = kStatusTop + 18;
constexpr int kPageBottom = 542;

// The largest count of pulses a point may take: a thousand default points, some ten seconds of
// both cores.
constexpr int kMaxPulsesPerPoint = 1'000'000'000;
// When errors are rare, a count of 100 has a relative standard deviation of about 1 / sqrt(100),
// or 10 %.
constexpr int kDefaultErrorLimit = 100;
constexpr double kDefaultRelativeErrorPercent = 10;
// The top of the SNR range as the page starts, and as importance sampling takes it: far enough
// for error probabilities of 1e-12 and below, which only importance sampling can simulate.
constexpr double kPlainToDb = 15;
// The constructor's handler also compares the range end with these two values, to tell one still
// at a method's default from one the user typed.
constexpr double kImportanceToDb = 25;

// The accessible name is not for screen readers alone: ReadDb quotes it to tell the user which
// entry is empty, so each entry needs one of its own.
QLineEdit* AddDbEdit(QWidget* group, const char* labelName, const QString& caption,
                     const char* name, const QString& accessibleName, int labelX, int editX,
                     const QString& text, int top = kFirstRowTop) {
  MakeLabel(group, labelName, caption, labelX, top + 4);
  auto* edit = new QLineEdit(text, group);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessibleName);
  edit->setGeometry(editX, top, 44, kInputHeight);
  return edit;
}

QRadioButton* AddRadio(QWidget* group, const char* name, const QString& caption, int x, int top) {
  auto* radio = new QRadioButton(caption, group);
  radio->setObjectName(QString::fromLatin1(name));
  radio->move(x, top);
  // The size is settled at once, because the constructor places the next button of the row from
  // this one's right edge.
  radio->adjustSize();
  return radio;
}

// Why averaging gains, for the controls of the Samples/Pulse curve.
QString GainLawTip() {
  // By this law 100 samples gain 20 dB, and each doubling of L about 3 dB.
  return FormulaTip(
      QStringLiteral("the averaged noise has deviation s / sqrt(L): a gain of 10 log10(L) dB"),
      QStringLiteral("Averaging L samples divides the noise variance s^2 by L, so the SNR "
                     "A^2 / s^2 of the decision value grows L-fold"));
}

// Pulses and error stop share one upper limit, which is below 2,147,483,647 and so fits the int
// that ReadCount returns.
SpinEdit* AddCountSpin(QWidget* group, const char* name, const QString& accessibleName, QRect place,
                       int value) {
  auto* spin = new SpinEdit(group, 1, kMaxPulsesPerPoint, 1, value);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setAccessibleName(accessibleName);
  spin->setGeometry(place);
  // A cleared count must not turn into a run of one pulse per point, or a stop at one error.
  spin->KeepValueOnBadText();
  return spin;
}

// Without a default case, a compiler that warns about unhandled enumerators can point out a
// problem added later. None gives an empty text; ReadOptions asks only when there is a problem.
QString RangeMessage(SnrRangeProblem problem) {
  switch (problem) {
    case SnrRangeProblem::StepNotPositive:
      return QStringLiteral("The SNR step must be above 0 dB");
    case SnrRangeProblem::ToBelowFrom:
      return QStringLiteral("\"To (dB)\" must not be below \"From (dB)\"");
    case SnrRangeProblem::OutsideLimits:
      return QStringLiteral("The SNR range must lie within %1 dB to %2 dB")
          .arg(kLowestSnrDb)
          .arg(kHighestSnrDb);
    case SnrRangeProblem::TooManyPoints:
      return QStringLiteral("At most %1 SNR points: take a larger step or a narrower range")
          .arg(kMaxSnrPoints);
    case SnrRangeProblem::None:
      break;
  }
  return {};
}

// A decibel entry's number; nothing, with the message when told, for an empty text or one that
// is not a number.
std::optional<double> ReadDb(const QLineEdit& edit, Refusal refusal) {
  const QString text = edit.text();
  std::optional<double> value;
  // An empty text is not handed to StrToFloat, and gets a message of its own below that names the
  // entry instead of quoting nothing.
  if (!text.trimmed().isEmpty()) value = StrToFloat(text);
  if (!value && refusal == Refusal::Tell) {
    ShowMessage(text.trimmed().isEmpty()
                    ? QStringLiteral("\"%1\" is empty: enter a number of decibels")
                          .arg(edit.accessibleName())
                    : InvalidFloatMessage(text));
  }
  return value;
}

// A count entry's integer; nothing, with the message when told, for a text that is not one.
std::optional<int> ReadCount(SpinEdit& spin, Refusal refusal) {
  const std::optional<int> value = spin.TypedValue();
  // The value is returned as absent even when no message is told, so a caller that reads silently
  // still learns that the entry cannot be used.
  if (!value && refusal == Refusal::Tell) {
    const QString text = spin.text();
    ShowMessage(
        text.trimmed().isEmpty()
            ? QStringLiteral("\"%1\" is empty: enter a whole number").arg(spin.accessibleName())
            : QStringLiteral("\"%1\": %2").arg(spin.accessibleName(), InvalidIntegerMessage(text)));
  }
  return value;
}

// A percentage strictly between 0 and 100; nothing, with the message when told, otherwise.
std::optional<double> ReadPercent(const QLineEdit& edit, Refusal refusal) {
  const QString text = edit.text();
  const std::optional<double> value = StrToFloat(text);
  // Both ends are excluded, and a NaN would fail the comparisons too. A number outside the range
  // has a value, so the message below speaks of the limits and not of a bad text. The result is
  // still in percent.
  if (value && *value > 0 && *value < 100) return value;
  if (refusal == Refusal::Tell) {
    ShowMessage(
        value ? QStringLiteral("\"%1\" must lie above 0 and below 100").arg(edit.accessibleName())
              : QStringLiteral("\"%1\": %2").arg(edit.accessibleName(), InvalidFloatMessage(text)));
  }
  return std::nullopt;
}

}  // namespace

// The order of the steps matters: second buttons are placed from the finished geometry of the
// first, buttons join their group before one is checked, and the handler for the method is
// connected after the defaults are set.
CurvesPage::CurvesPage(const CurvesPageLook& look, int width) {
  setObjectName(QStringLiteral("TabSheet4"));
  const int inner = width - 2 * kMargin;

  GroupBoxCurve = MakeGroupBox(this, "GroupBoxCurve", QStringLiteral("Pe against SNR"),
                               QRect(kMargin, kMargin, inner, kGroupHeight));
  EditFromDb = AddDbEdit(GroupBoxCurve, "LabelFromDb", QStringLiteral("From (dB) :"), "EditFromDb",
                         QStringLiteral("From (dB)"), 8, 78, QStringLiteral("-5"));
  EditToDb = AddDbEdit(GroupBoxCurve, "LabelToDb", QStringLiteral("To (dB) :"), "EditToDb",
                       QStringLiteral("To (dB)"), 132, 184, FloatToStr(kPlainToDb));
  EditStepDb = AddDbEdit(GroupBoxCurve, "LabelStepDb", QStringLiteral("Step (dB) :"), "EditStepDb",
                         QStringLiteral("Step (dB)"), 238, 305, QStringLiteral("1"));
  MakeLabel(GroupBoxCurve, "LabelPulses", QStringLiteral("Pulses / point :"), 362,
            kFirstRowTop + 4);
  SpinEditPulses = AddCountSpin(GroupBoxCurve, "SpinEditPulses", QStringLiteral("Pulses / point"),
                                QRect(452, kFirstRowTop, 84, kInputHeight), 1'000'000);

  // These two buttons have no QButtonGroup: Qt makes radio buttons of the same parent exclude each
  // other. The axis and method buttons below have the same parent, and stay out of this choice
  // only because they are put into groups of their own.
  RadioFixedG1 = new QRadioButton(look.FixedRuleCaption, GroupBoxCurve);
  RadioFixedG1->setObjectName(QStringLiteral("RadioFixedG1"));
  RadioFixedG1->move(8, kSecondRowTop);
  RadioFixedG1->adjustSize();
  RadioFixedG1->setChecked(true);
  RadioBestG1 = new QRadioButton(look.BestRuleCaption, GroupBoxCurve);
  RadioBestG1->setObjectName(QStringLiteral("RadioBestG1"));
  RadioBestG1->move(RadioFixedG1->geometry().right() + 12, kSecondRowTop);
  RadioBestG1->adjustSize();

  CheckBoxErrorStop = new QCheckBox(QStringLiteral("Stop a point at"), GroupBoxCurve);
  CheckBoxErrorStop->setObjectName(QStringLiteral("CheckBoxErrorStop"));
  CheckBoxErrorStop->move(362, kSecondRowTop);
  CheckBoxErrorStop->adjustSize();
  SpinEditErrorStop =
      AddCountSpin(GroupBoxCurve, "SpinEditErrorStop", QStringLiteral("Errors to stop a point at"),
                   QRect(480, kSecondRowTop - 1, 62, kInputHeight), kDefaultErrorLimit);
  MakeLabel(GroupBoxCurve, "LabelErrors", QStringLiteral("errors"), 546, kSecondRowTop + 3);

  // The x of the curve: a group of its own, apart from the threshold rule's buttons.
  RadioAgainstSnr =
      AddRadio(GroupBoxCurve, "RadioAgainstSnr", QStringLiteral("Against SNR"), 8, kThirdRowTop);
  RadioAgainstSamples =
      AddRadio(GroupBoxCurve, "RadioAgainstSamples", QStringLiteral("Against Samples/Pulse"),
               RadioAgainstSnr->geometry().right() + 12, kThirdRowTop);
  RadioAgainstSamples->setToolTip(GainLawTip());
  auto* axisGroup = new QButtonGroup(GroupBoxCurve);
  axisGroup->addButton(RadioAgainstSnr);
  axisGroup->addButton(RadioAgainstSamples);
  // Checked once in its group: alone, it would have unchecked the threshold rule's button.
  RadioAgainstSnr->setChecked(true);
  EditFixedSnrDb =
      AddDbEdit(GroupBoxCurve, "LabelFixedSnrDb", QStringLiteral("SNR (dB) :"), "EditFixedSnrDb",
                QStringLiteral("SNR (dB)"), 362, 452, QStringLiteral("0"), kThirdRowTop);
  EditFixedSnrDb->setToolTip(
      QStringLiteral("The SNR of each sample for the curve against Samples/Pulse"));
  LabelGainLaw = MakeLabel(GroupBoxCurve, "LabelGainLaw", QStringLiteral("Gain 10 log10(L) dB"),
                           504, kThirdRowTop + 4);
  LabelGainLaw->setToolTip(GainLawTip());

  // How the points are simulated: a group of its own, with the stop that suits importance
  // sampling, which choosing it checks.
  RadioPlain =
      AddRadio(GroupBoxCurve, "RadioPlain", QStringLiteral("Plain Monte-Carlo"), 8, kFourthRowTop);
  RadioImportance =
      AddRadio(GroupBoxCurve, "RadioImportance", QStringLiteral("Importance sampling"),
               RadioPlain->geometry().right() + 12, kFourthRowTop);
  RadioImportance->setToolTip(FormulaTip(
      QStringLiteral("noise drawn from a density shifted by c towards the errors; an error at "
                     "noise x weighs exp((c^2 - 2 c x) / (2 s^2))"),
      QStringLiteral("Reaches Pe of 1e-12 with about a thousand pulses a point")));
  auto* methodGroup = new QButtonGroup(GroupBoxCurve);
  methodGroup->addButton(RadioPlain);
  methodGroup->addButton(RadioImportance);
  // Checked after joining its group, as with the axis: still ungrouped, it would uncheck
  // RadioFixedG1.
  RadioPlain->setChecked(true);
  CheckBoxPrecisionStop = new QCheckBox(QStringLiteral("Stop a point at"), GroupBoxCurve);
  CheckBoxPrecisionStop->setObjectName(QStringLiteral("CheckBoxPrecisionStop"));
  CheckBoxPrecisionStop->move(362, kFourthRowTop);
  CheckBoxPrecisionStop->adjustSize();
  EditRelativeError = new QLineEdit(FloatToStr(kDefaultRelativeErrorPercent), GroupBoxCurve);
  EditRelativeError->setObjectName(QStringLiteral("EditRelativeError"));
  EditRelativeError->setAccessibleName(QStringLiteral("Relative error to stop a point at (%)"));
  EditRelativeError->setGeometry(480, kFourthRowTop - 1, 44, kInputHeight);
  MakeLabel(GroupBoxCurve, "LabelRelativeError", QStringLiteral("% relative error"), 528,
            kFourthRowTop + 3);
  // Each method has the top of its range: a range end still at one method's value takes the
  // other's when the method changes, one the user typed stays.
  connect(RadioImportance, &QRadioButton::toggled, this, [this](bool checked) {
    // Going back to plain Monte-Carlo leaves this stop as it is: only choosing importance sampling
    // changes it.
    if (checked) CheckBoxPrecisionStop->setChecked(true);
    // The signal comes after the change, so the old method is the opposite of `checked`. Choosing
    // importance sampling looks for 15 and writes 25, going back looks for 25 and writes 15, and a
    // typed 18 matches neither.
    const double from = checked ? kPlainToDb : kImportanceToDb;
    // A text that is not a number gives an empty optional, which equals no number, so such an
    // entry is left for ReadOptions to refuse. A 15 typed by hand counts as the default.
    if (StrToFloat(EditToDb->text()) == from) {
      EditToDb->setText(FloatToStr(checked ? kImportanceToDb : kPlainToDb));
    }
  });

  DrawCurveBtn = MakeButton(GroupBoxCurve, "DrawCurveBtn", QStringLiteral("Draw"),
                            QRect(8, kButtonTop, 75, 25));
  RunCurveBtn = MakeButton(GroupBoxCurve, "RunCurveBtn", QStringLiteral("Run"),
                           QRect(88, kButtonTop, 75, 25));
  CancelCurveBtn = MakeButton(GroupBoxCurve, "CancelCurveBtn", QStringLiteral("Cancel"),
                              QRect(168, kButtonTop, 75, 25));
  // From here on SetRunning switches this button, opposite to the other controls.
  CancelCurveBtn->setEnabled(false);
  KeepCurveBtn = MakeButton(GroupBoxCurve, "KeepCurveBtn", QStringLiteral("Keep this curve"),
                            QRect(248, kButtonTop, 100, 25));
  KeepCurveBtn->setEnabled(false);  // until a curve is drawn
  CurveGauge = new Gauge(GroupBoxCurve);
  CurveGauge->setObjectName(QStringLiteral("CurveGauge"));
  CurveGauge->setAccessibleName(QStringLiteral("Progress of the curve"));
  // The gauge takes the rest of the row: from 356, a width of inner - 364 ends it 8 short of the
  // group's right edge.
  CurveGauge->setGeometry(356, kButtonTop + 5, inner - 364, 14);

  LabelRunSeed = MakeLabel(this, "LabelRunSeed", QStringLiteral("Seed of the last run = -"),
                           kMargin + 4, kStatusTop);
  LabelCurveStatus = MakeLabel(this, "LabelCurveStatus", QStringLiteral("Simulated points: -"),
                               kStatusX, kStatusTop);
  LabelRunSeed->setToolTip(FormulaTip(
      QStringLiteral("the Theory page's Seed when it is used, else a fresh one; point i takes a "
                     "seed derived from it"),
      QStringLiteral("Type it into the Theory page's Seed to repeat the run")));
  LabelCurveStatus->setToolTip(FormulaTip(
      QStringLiteral("k of n SNR points simulated; a point stopped early reached the error "
                     "stop; a point without errors has Pe = 0, which a logarithmic axis cannot "
                     "show"),
      QStringLiteral("How far the run is, and what it could not draw")));

  // The chart's data hold every simulated point, also those without errors it cannot draw.
  CurveChart = MakeExportableChart(this, [this] { return DataTable(); });
  CurveChart->setObjectName(QStringLiteral("CurveChart"));
  CurveChart->setAccessibleName(QStringLiteral("Pe against SNR"));
  CurveChart->setGeometry(kMargin, kChartTop, inner, kPageBottom - kChartTop);
  CurveChart->SetTitle(QStringLiteral("Pe against SNR"));
  CurveChart->SetAxisTitles(QStringLiteral("Pe"), QStringLiteral("SNR (dB)"));
  // An axis of this kind has no place for 0, so the methods that add points to the series test for
  // a ratio above 0 first.
  CurveChart->LeftAxis().SetLogarithmic(true);
  CurveChart->LeftAxis().SetAutomatic(true);
  CurveChart->BottomAxis().SetAutomatic(true);  // until a curve sets the range of its grid
  // The curves fall from the top left: the bottom left stays free for the legend.
  CurveChart->SetLegendVisible(true, Qt::AlignBottom | Qt::AlignLeft);
  const ChartPalette& palette = ActiveChartPalette();
  ExactErrorSeries = CurveChart->AddSeries(SeriesKind::FastLine, palette.ExactCurve, 2,
                                           QStringLiteral("Exact Pe"));
  // Only a page with send-again gets these series. The other methods take a null pointer to mean
  // that there is nothing to draw or clear.
  if (look.SendAgain) {
    ExactSendAgainSeries = CurveChart->AddSeries(SeriesKind::FastLine, palette.ExactSendAgain, 2,
                                                 QStringLiteral("Exact send-again ratio"));
  }
  // Plain points, importance-sampled points and bounds of Pe share one colour and differ by their
  // marker; ApplyPalette repeats this pairing.
  SimulatedErrorSeries = CurveChart->AddSeries(SeriesKind::Marker, palette.SimulatedError, 2,
                                               QStringLiteral("Simulated Pe"));
  if (look.SendAgain) {
    SimulatedSendAgainSeries =
        CurveChart->AddSeries(SeriesKind::Marker, palette.SimulatedSendAgain, 2,
                              QStringLiteral("Simulated send-again ratio"));
  }
  // Series that stay empty, and out of the legend, until a run has such points.
  ImportanceErrorSeries = CurveChart->AddSeries(SeriesKind::Square, palette.SimulatedError, 2,
                                                QStringLiteral("Importance-sampled Pe"));
  if (look.SendAgain) {
    ImportanceSendAgainSeries =
        CurveChart->AddSeries(SeriesKind::Square, palette.SimulatedSendAgain, 2,
                              QStringLiteral("Importance-sampled send-again ratio"));
  }
  // Only Pe has a series for bounds. A send-again ratio that is an upper bound is not drawn, but
  // DataTable still exports it.
  ErrorBoundSeries = CurveChart->AddSeries(SeriesKind::UpperBound, palette.SimulatedError, 2,
                                           QStringLiteral("Pe upper bound (no error)"));
  // Series that stay empty, and out of the legend, until a run is set aside or a curve kept.
  LastRunErrorSeries = CurveChart->AddSeries(SeriesKind::Marker, palette.LastRun, 1,
                                             QStringLiteral("Last run (other settings)"));
  if (look.SendAgain) {
    LastRunSendAgainSeries =
        CurveChart->AddSeries(SeriesKind::Marker, palette.LastRun, 1,
                              QStringLiteral("Last run send-again ratio (other settings)"));
  }
  // Each slot has one line and one set of markers in the same colour, so the palette must hold at
  // least as many colours as there are slots. The colour belongs to the slot: a kept curve changes
  // colour when a newer one pushes it down. DrawKeptCurves gives the series their names.
  for (std::size_t i = 0; i < KeptExactSeries.size(); ++i) {
    const QColor colour = palette.KeptCurves.at(i);
    KeptExactSeries.at(i) = CurveChart->AddSeries(SeriesKind::FastLine, colour, 1);
    KeptPointSeries.at(i) = CurveChart->AddSeries(SeriesKind::Marker, colour, 1);
  }
}

// Reads the entries in turn and gives up at the first one that cannot be used, so one call shows
// at most one message. Entries of the axis not chosen, and of a stop not checked, are not read, so
// a bad text there does not hold up a run.
std::optional<CurveOptions> CurvesPage::ReadOptions(Refusal refusal) {
  const auto refuse = [refusal](const QString& message) {
    if (refusal == Refusal::Tell) ShowMessage(message);
    return std::nullopt;
  };
  CurveOptions options;
  if (RadioAgainstSamples->isChecked()) {
    // The SNR range is not the curve's: only the fixed SNR is read.
    const std::optional<double> snr = ReadDb(*EditFixedSnrDb, refusal);
    if (!snr) return std::nullopt;
    // Written as a negated "within" rather than as two "outside" tests, so that a NaN, which fails
    // every comparison, is refused as well.
    if (!(*snr >= kLowestSnrDb && *snr <= kHighestSnrDb)) {
      return refuse(QStringLiteral("The SNR must lie within %1 dB to %2 dB")
                        .arg(kLowestSnrDb)
                        .arg(kHighestSnrDb));
    }
    options.Axis = CurveAxis::SamplesPerPulse;
    options.FixedSnrDb = *snr;
    options.SamplesPerPulse = GainCurveSamples();
  } else {
    SnrRange range;
    // Each entry is paired with the field it fills, and the message is for the first bad one. How
    // the three fit together is judged afterwards by SnrPoints, which needs them all.
    for (const auto& [edit, field] :
         {std::pair{EditFromDb, &range.FromDb}, std::pair{EditToDb, &range.ToDb},
          std::pair{EditStepDb, &range.StepDb}}) {
      const std::optional<double> value = ReadDb(*edit, refusal);
      if (!value) return std::nullopt;
      *field = *value;
    }
    SnrGrid grid = SnrPoints(range);
    if (grid.Problem != SnrRangeProblem::None) return refuse(RangeMessage(grid.Problem));
    options.SnrDb = std::move(grid.SnrDb);
  }
  options.Rule = RadioBestG1->isChecked() ? CurveThresholdRule::Best : CurveThresholdRule::Fixed;
  const std::optional<int> pulses = ReadCount(*SpinEditPulses, refusal);
  if (!pulses) return std::nullopt;
  options.PulsesPerPoint = *pulses;
  // Unchecked, the limit keeps the value that CurveOptions starts with. Both stops are read
  // whichever method is chosen, and they can be set together.
  if (CheckBoxErrorStop->isChecked()) {
    const std::optional<int> limit = ReadCount(*SpinEditErrorStop, refusal);
    if (!limit) return std::nullopt;
    options.ErrorLimit = *limit;
  }
  options.Method = RadioImportance->isChecked() ? PointMethod::Importance : PointMethod::Plain;
  if (CheckBoxPrecisionStop->isChecked()) {
    const std::optional<double> percent = ReadPercent(*EditRelativeError, refusal);
    if (!percent) return std::nullopt;
    // The entry is in percent and the option is a fraction: the default of 10 becomes 0.1.
    options.RelativeErrorStop = *percent / 100;
  }
  return options;
}

void CurvesPage::ShowAxis(CurveAxis axis, double fixedSnrDb) {
  // An SNR and a number of samples cannot share one x axis, so a change of axis drops the
  // simulated points, the last run and the kept curves. A new fixed SNR on the same axis changes
  // only the title, and the points stay until a caller clears them. The exact curve also stays
  // until ShowExactCurve replaces it.
  if (axis != axis_) {
    axis_ = axis;
    ClearSimulated();
    ClearLastRun();
    // The list is emptied before the drawing, which clears the series of every slot that has no
    // kept curve.
    kept_.clear();
    DrawKeptCurves();
  }
  const QString title =
      axis == CurveAxis::Snr
          ? QStringLiteral("Pe against SNR")
          : QStringLiteral("Pe against Samples/Pulse at SNR %1 dB").arg(FloatToStr(fixedSnrDb));
  CurveChart->SetTitle(title);
  CurveChart->setAccessibleName(title);
  CurveChart->SetAxisTitles(QStringLiteral("Pe"), axis == CurveAxis::Snr
                                                      ? QStringLiteral("SNR (dB)")
                                                      : QStringLiteral("Samples/Pulse"));
}

// The x must be in ascending order, since the first and the last set the axis, and `error` needs a
// value for each x because its index is not checked. `sendAgain` may be shorter or empty: the x
// beyond its end get no send-again point.
void CurvesPage::ShowExactCurve(std::span<const double> x, std::span<const double> error,
                                std::span<const double> sendAgain) {
  // The x axis reaches half a step past the first and the last point, so that their markers are
  // drawn whole instead of being cut by the frame.
  if (!x.empty()) {
    // The first spacing serves both ends: points from -5 to 15 in steps of 1 give an axis from
    // -5.5 to 15.5. A single point has no spacing and takes 0.5 on each side.
    const double half = x.size() > 1 ? (x[1] - x[0]) / 2 : 0.5;
    ChartAxis& axis = CurveChart->BottomAxis();
    axis.SetAutomatic(false);
    // In the order that never crosses the range the axis holds now.
    if (!axis.SetMinimum(x.front() - half)) {
      // The minimum was refused because it lies beyond the present maximum. Going from -5.5 to
      // 15.5 over to 19.5 to 30.5, the maximum must rise to 30.5 before 19.5 can be taken, so the
      // minimum is set again after it.
      axis.SetMaximum(x.back() + half);
      axis.SetMinimum(x.front() - half);
    } else {
      // The new minimum is already in place, and the new maximum lies above it.
      axis.SetMaximum(x.back() + half);
    }
  }
  ExactErrorSeries->Clear();
  if (ExactSendAgainSeries != nullptr) ExactSendAgainSeries->Clear();
  // A logarithmic axis has no place for 0: such points are left out.
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (error[i] > 0) ExactErrorSeries->AddPoint(x[i], error[i], ExactErrorSeries->SeriesColor());
    if (ExactSendAgainSeries != nullptr && i < sendAgain.size() && sendAgain[i] > 0) {
      ExactSendAgainSeries->AddPoint(x[i], sendAgain[i], ExactSendAgainSeries->SeriesColor());
    }
  }
  // This holds even when no value was above 0 and nothing is drawn: KeepCurve itself returns when
  // it has nothing to keep.
  KeepCurveBtn->setEnabled(true);
}

void CurvesPage::ClearSimulated() {
  // The stored points go together with the drawn ones; otherwise DataTable would export points
  // that the chart has dropped. The last run and the kept curves are not touched.
  simulated_ = {};
  for (ChartSeries* series : {SimulatedErrorSeries, SimulatedSendAgainSeries, ImportanceErrorSeries,
                              ImportanceSendAgainSeries, ErrorBoundSeries}) {
    if (series != nullptr) series->Clear();
  }
}

// Redraws a whole stored run into a series, for the last run and the kept curves; the present run
// grows through AddSimulatedPoint instead. Since the series is cleared first, an empty run leaves
// it empty. The estimates must be at least as many as the x.
void CurvesPage::DrawPoints(ChartSeries& series, const CurvePoints& points, bool sendAgain,
                            QColor colour) {
  series.Clear();
  for (std::size_t i = 0; i < points.X.size(); ++i) {
    const CurvePointEstimate& estimate = points.Estimates[i];
    const RatioPoint point = sendAgain ? estimate.SendAgain.value_or(RatioPoint{}) : estimate.Error;
    // A faded run shows its measured points; bounds are its own run's to show.
    if (point.Ratio > 0 && !point.UpperBound) {
      series.AddPointWithInterval(points.X[i], point.Ratio,
                                  {point.Interval.Low, point.Interval.High}, colour);
    }
  }
}

void CurvesPage::AddSimulatedPoint(double x, const CurvePointEstimate& estimate) {
  // Stored before it is known whether it can be drawn, so that a point without a place on the
  // logarithmic axis still reaches DataTable, a last run and a kept curve.
  simulated_.X.push_back(x);
  simulated_.Estimates.push_back(estimate);
  // One point added to what is drawn: a run's refreshes never redraw the points before it.
  const bool importance = estimate.Method == PointMethod::Importance;
  // A bound goes to its own series without an interval, as its ratio is the limit itself and not a
  // measured value. A ratio that is not above 0 is drawn in neither case.
  if (estimate.Error.UpperBound) {
    if (estimate.Error.Ratio > 0) {
      ErrorBoundSeries->AddPoint(x, estimate.Error.Ratio, ErrorBoundSeries->SeriesColor());
    }
  } else if (estimate.Error.Ratio > 0) {
    ChartSeries& series = importance ? *ImportanceErrorSeries : *SimulatedErrorSeries;
    series.AddPointWithInterval(x, estimate.Error.Ratio,
                                {estimate.Error.Interval.Low, estimate.Error.Interval.High},
                                series.SeriesColor());
  }
  // The method chooses the series, as for Pe. The pointer is null on a page without send-again,
  // and the estimate may lack the ratio even where the series exists, so both are tested before
  // use.
  ChartSeries* sendAgain = importance ? ImportanceSendAgainSeries : SimulatedSendAgainSeries;
  if (sendAgain != nullptr && estimate.SendAgain && estimate.SendAgain->Ratio > 0 &&
      !estimate.SendAgain->UpperBound) {
    sendAgain->AddPointWithInterval(
        x, estimate.SendAgain->Ratio,
        {estimate.SendAgain->Interval.Low, estimate.SendAgain->Interval.High},
        sendAgain->SeriesColor());
  }
}

void CurvesPage::SetSimulatedAside() {
  // A run without points leaves an earlier last run where it is, instead of replacing it with
  // nothing.
  if (simulated_.X.empty()) return;
  lastRun_ = std::move(simulated_);
  // This must follow the move: it gives the moved-from points a definite empty state and clears
  // their series, so that the same points are not drawn twice.
  ClearSimulated();
  DrawLastRun();
}

void CurvesPage::ClearLastRun() {
  // Drawing the emptied run is what clears its series.
  lastRun_ = {};
  DrawLastRun();
}

void CurvesPage::DrawLastRun() {
  DrawPoints(*LastRunErrorSeries, lastRun_, false, LastRunErrorSeries->SeriesColor());
  if (LastRunSendAgainSeries != nullptr) {
    DrawPoints(*LastRunSendAgainSeries, lastRun_, true, LastRunSendAgainSeries->SeriesColor());
  }
}

void CurvesPage::KeepCurve(const QString& settings) {
  if (ExactErrorSeries->Points().empty() && simulated_.X.empty()) return;
  // The newest goes first, into slot 0, and each older one moves down by one. The simulated points
  // are copied, so the present run can go on or be cleared without changing the kept curve. Of the
  // exact curves only Pe is kept.
  kept_.insert(kept_.begin(), {settings, ExactErrorSeries->Points(), simulated_});
  // One insertion adds one curve, so removing the last, which is the oldest, is enough to fit the
  // slots again.
  if (kept_.size() > KeptExactSeries.size()) kept_.pop_back();
  // All slots are drawn anew, because the insertion has moved every kept curve to another one.
  DrawKeptCurves();
}

CsvTable CurvesPage::DataTable() const {
  std::vector<const ChartSeries*> lines{ExactErrorSeries};
  if (ExactSendAgainSeries != nullptr) lines.push_back(ExactSendAgainSeries);
  // The present run is listed even when it has no points, so its headers are in the table from the
  // start, while an empty last run is left out. The pointers lead into this page's members and are
  // needed only until CurvesCsvTable has copied the points.
  std::vector<NamedCurvePoints> runs{{QStringLiteral("Simulated"), &simulated_}};
  if (!lastRun_.X.empty()) {
    runs.push_back({QStringLiteral("Last run (other settings)"), &lastRun_});
  }
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    // Slot i draws kept_[i], so the series has the right points and name only if DrawKeptCurves
    // has run since kept_ last changed.
    lines.push_back(KeptExactSeries.at(i));
    runs.push_back({QStringLiteral("Kept (%1)").arg(kept_[i].Settings), &kept_[i].Points});
  }
  return CurvesCsvTable(
      lines, runs, SimulatedSendAgainSeries != nullptr,
      axis_ == CurveAxis::Snr ? QStringLiteral("SNR (dB)") : QStringLiteral("Samples/Pulse"));
}

void CurvesPage::DrawKeptCurves() {
  for (std::size_t i = 0; i < KeptExactSeries.size(); ++i) {
    ChartSeries& exact = *KeptExactSeries.at(i);
    ChartSeries& points = *KeptPointSeries.at(i);
    // The colour is taken from the slot's series, so that a redraw after ApplyPalette uses the new
    // palette.
    const QColor colour = exact.SeriesColor();
    // A slot without a kept curve is emptied, since it may still show one that has been dropped.
    if (i >= kept_.size()) {
      exact.Clear();
      points.Clear();
      continue;
    }
    const KeptCurve& kept = kept_[i];
    // Named anew at each drawing, since the curve in this slot may have been in another one
    // before.
    exact.SetName(QStringLiteral("Kept Pe (%1)").arg(kept.Settings));
    points.SetName(QStringLiteral("Kept points (%1)").arg(kept.Settings));
    exact.Clear();
    for (const ChartPoint& point : kept.Exact) exact.AddPoint(point.X, point.Y, colour);
    DrawPoints(points, kept.Points, false, colour);
  }
}

// Repeats the colours that the constructor gives. A series added there needs its line here too, or
// it keeps the colour of the earlier palette; points added later take their series' colour.
void CurvesPage::ApplyPalette(const ChartPalette& palette) {
  ExactErrorSeries->SetColour(palette.ExactCurve);
  SimulatedErrorSeries->SetColour(palette.SimulatedError);
  ImportanceErrorSeries->SetColour(palette.SimulatedError);
  ErrorBoundSeries->SetColour(palette.SimulatedError);
  if (ImportanceSendAgainSeries != nullptr) {
    ImportanceSendAgainSeries->SetColour(palette.SimulatedSendAgain);
  }
  LastRunErrorSeries->SetColour(palette.LastRun);
  if (ExactSendAgainSeries != nullptr) ExactSendAgainSeries->SetColour(palette.ExactSendAgain);
  if (SimulatedSendAgainSeries != nullptr) {
    SimulatedSendAgainSeries->SetColour(palette.SimulatedSendAgain);
  }
  if (LastRunSendAgainSeries != nullptr) LastRunSendAgainSeries->SetColour(palette.LastRun);
  for (std::size_t i = 0; i < KeptExactSeries.size(); ++i) {
    KeptExactSeries.at(i)->SetColour(palette.KeptCurves.at(i));
    KeptPointSeries.at(i)->SetColour(palette.KeptCurves.at(i));
  }
}

void CurvesPage::ShowProgress(int percent) { CurveGauge->SetProgress(percent); }

void CurvesPage::ShowRunSeed(std::uint64_t seed) {
  // QString::number writes the digits without group separators, so the seed can be typed back as
  // it stands.
  SetCaption(LabelRunSeed, QStringLiteral("Seed of the last run = ") + QString::number(seed));
}

void CurvesPage::ShowStatus(const QString& text) { SetCaption(LabelCurveStatus, text); }

void CurvesPage::SetRunning(bool running) {
  // A new control that affects a run belongs in this list, or it stays usable while the run goes
  // on.
  const std::initializer_list<QWidget*> idle{EditFromDb,        EditToDb,
                                             EditStepDb,        SpinEditPulses,
                                             RadioFixedG1,      RadioBestG1,
                                             RadioAgainstSnr,   RadioAgainstSamples,
                                             EditFixedSnrDb,    CheckBoxErrorStop,
                                             SpinEditErrorStop, RadioPlain,
                                             RadioImportance,   CheckBoxPrecisionStop,
                                             EditRelativeError, DrawCurveBtn,
                                             RunCurveBtn,       KeepCurveBtn};
  // A focused control that is disabled hands the focus to the next enabled widget in the tab
  // chain, which may be the window's "Close": a second Space would then close the window. The
  // button that can be pressed next is enabled first and takes the focus itself.
  const QWidget* focus = window()->focusWidget();
  // At the start the focus is lost if it is on one of the controls to be disabled, at the end only
  // if it is on "Cancel". Anywhere else in the window it stays where the user put it.
  const bool loses =
      running ? std::find(idle.begin(), idle.end(), focus) != idle.end() : focus == CancelCurveBtn;
  QPushButton* next = running ? CancelCurveBtn : RunCurveBtn;
  next->setEnabled(true);
  // This works only between the two steps around it: a disabled button cannot take the focus, and
  // disabling the old control first would already have sent the focus elsewhere.
  if (loses) next->setFocus(Qt::OtherFocusReason);
  for (QWidget* control : idle) control->setEnabled(!running);
  CancelCurveBtn->setEnabled(running);
}

// The page keeps no pointer to the chart it returns, so ApplyPalette and the clearing methods do
// not reach it: the caller fills and recolours it.
Chart* CurvesPage::AddSecondChart(const char* name, const QString& title, int height) {
  return AddChartBeside(*CurveChart, name, title, height, kMargin);
}

}  // namespace trelvane
