// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/neyman_pearson_panel.h"

#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/value_text.h"
#include "common/ui/widgets.h"

#include <array>

namespace trelvane {

namespace {

constexpr double kDefaultFalseAlarmRate = 0.001;
constexpr int kRowHeight = 17;
constexpr int kFirstRowTop = 16;
constexpr int kLeft = 8;

// Ties a label's member pointer to its object name and caption. The constructor and ShowPoint both
// take the text from here, so a label reads the same before and after a value is appended.
struct Caption {
  QLabel* NeymanPearsonPanel::*Label;
  const char* Name;
  const char* Text;
};

constexpr Caption kThreshold{&NeymanPearsonPanel::LabelNpThreshold, "LabelNpThreshold",
                             "Threshold for this rate = "};
constexpr Caption kDetection{&NeymanPearsonPanel::LabelNpDetection, "LabelNpDetection",
                             "Detection probability = "};
constexpr Caption kSensitivity{&NeymanPearsonPanel::LabelNpSensitivity, "LabelNpSensitivity",
                               "d' = "};
constexpr Caption kRocArea{&NeymanPearsonPanel::LabelNpRocArea, "LabelNpRocArea",
                           "Area under the ROC = "};
// The order here is the order of the rows on the panel: the constructor places them from top 40 in
// steps of 17, at 40, 57, 74 and 91.
constexpr std::array<const Caption*, 4> kCaptions{&kThreshold, &kDetection, &kSensitivity,
                                                  &kRocArea};

}  // namespace

// Builds on the general conversion message by swapping one phrase, so it depends on
// InvalidFloatMessage containing exactly that phrase; if the wording differed, replace would find
// nothing and the general message would be returned as it is.
QString InvalidRateMessage(const QString& text) {
  // The conversion message's own shortening of a long text, then what a rate must be.
  QString message = InvalidFloatMessage(text);
  message.replace(QStringLiteral("floating point value"),
                  QStringLiteral("false alarm rate: a number between 0 and 1, both excluded"));
  return message;
}

NeymanPearsonPanel::NeymanPearsonPanel(QWidget* parent, QRect place)
    : QGroupBox(QStringLiteral("Neyman-Pearson: a fixed false alarm rate"), parent) {
  setObjectName(QStringLiteral("GroupBoxNeymanPearson"));
  setGeometry(place);
  // Created at top 0 for now: its width is needed to place the edit, and its height to centre it
  // against the edit.
  auto* caption =
      MakeLabel(this, "LabelFalseAlarmRate", QStringLiteral("False alarm rate :"), kLeft, 0);
  EditFalseAlarmRate = new QLineEdit(FloatToStr(kDefaultFalseAlarmRate), this);
  EditFalseAlarmRate->setObjectName(QStringLiteral("EditFalseAlarmRate"));
  EditFalseAlarmRate->setAccessibleName(QStringLiteral("False alarm rate"));
  EditFalseAlarmRate->setGeometry(caption->geometry().right() + 6, kFirstRowTop, 90, 21);
  // Centres the caption on the 21-pixel edit: a caption 15 high moves to 16 + 3 = 19.
  caption->move(kLeft, kFirstRowTop + (21 - caption->height()) / 2);
  caption->setBuddy(EditFalseAlarmRate);
  int top = kFirstRowTop + 24;
  for (const Caption* each : kCaptions) {
    // Fills the label members through their pointers, so this loop has to run before the tooltips
    // below use them.
    this->*(each->Label) = MakeLabel(this, each->Name, QString::fromLatin1(each->Text), kLeft, top);
    top += kRowHeight;
  }
  LabelNpThreshold->setToolTip(FormulaTip(
      QStringLiteral("G = m + s_n Q^-1(alpha), s_n = s / sqrt(n)"),
      QStringLiteral("The threshold at which a 0 pulse is decided A at the rate typed")));
  LabelNpDetection->setToolTip(
      FormulaTip(QStringLiteral("Pd = Q(Q^-1(alpha) - d')"),
                 QStringLiteral("The probability that a pulse A is decided A at that threshold")));
  LabelNpSensitivity->setToolTip(FormulaTip(
      QStringLiteral("d' = A / s_n = A sqrt(n) / s"),
      QStringLiteral("The distance between the pulses in deviations of the decision value")));
  LabelNpRocArea->setToolTip(FormulaTip(
      QStringLiteral("AUC = Phi(d' / sqrt 2)"),
      QStringLiteral("The area under the ROC: the chance that a pulse A's value exceeds a 0's")));
  // Forwards one signal to another without checking the text; whoever receives RateEntered calls
  // ReadRate for the value.
  connect(EditFalseAlarmRate, &QLineEdit::editingFinished, this, &NeymanPearsonPanel::RateEntered);
}

std::optional<double> NeymanPearsonPanel::ReadRate(bool tell) const {
  const QString text = EditFalseAlarmRate->text();
  const std::optional<double> rate = StrToFloat(text);
  // The optional is tested before it is dereferenced. Both comparisons are strict, so 0 and 1 are
  // refused, and a NaN fails them as well.
  const bool valid = rate && *rate > 0 && *rate < 1;
  // An empty rate means the text was no number and gets the conversion message; a number such as
  // 1.5 gets the rate message.
  if (!valid && tell) ShowMessage(rate ? InvalidRateMessage(text) : InvalidFloatMessage(text));
  return valid ? rate : std::nullopt;
}

void NeymanPearsonPanel::ShowPoint(const std::optional<NeymanPearsonPoint>& point) {
  // Each number readable in the notation its magnitude calls for, every digit in the tooltip.
  const auto write = [&point](const Caption& caption, QLabel* label, double value) {
    const QString text = QString::fromLatin1(caption.Text);
    // The tooltip repeats the caption with the full number. Without a point both the number and
    // the tooltip text are empty, which clears what an earlier point left behind.
    ShowValueText(*label, text + (point ? ReadableToStr(value) : QString()),
                  point ? text + FloatToStr(value) : QString());
  };
  // The default point only makes the fields readable in the calls below; its values are not shown,
  // since write checks the original optional.
  const NeymanPearsonPoint shown = point.value_or(NeymanPearsonPoint{});
  write(kThreshold, LabelNpThreshold, shown.Threshold);
  write(kDetection, LabelNpDetection, shown.Detection);
  write(kSensitivity, LabelNpSensitivity, shown.Sensitivity);
  write(kRocArea, LabelNpRocArea, shown.RocArea);
}

}  // namespace trelvane
