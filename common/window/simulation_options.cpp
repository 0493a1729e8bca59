// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/simulation_options.h"

#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QLocale>

namespace trelvane {

namespace {

// Builds the labelled input rows of the option groups at fixed pixel positions and converts
// between their text and numbers under the default locale. AddSpinRow and AddEditRow create the
// input and leave its placing to PlaceRow, while AddPriorRow sets its own coordinates.
// LocalDesignNumber prepares initial texts so that ConvertEdit can later read them.
constexpr int kLabelX = 8;
constexpr int kFirstRowTop = 16;
constexpr int kRowPitch = 24;
constexpr int kInputWidth = 70;
constexpr int kInputHeight = 21;

// Places row `row` of a group: its label and, at inputX, its input.
void PlaceRow(QWidget* group, const char* labelName, const QString& caption, QWidget* input,
              int row, int inputX) {
  // Rows count from 0, so row 2 starts at 16 + 2 * 24 = 64.
  const int top = kFirstRowTop + row * kRowPitch;
  // The label sits 4 pixels below the input's top edge.
  MakeLabel(group, labelName, caption, kLabelX, top + 4);
  input->setGeometry(inputX, top, kInputWidth, kInputHeight);
}

}  // namespace

SpinEdit* AddSpinRow(QGroupBox* group, const char* labelName, const QString& caption,
                     const char* name, const QString& accessibleName, int row, int inputX,
                     int minimum, int maximum, int step, int value) {
  auto* spin = new SpinEdit(group, minimum, maximum, step, value);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setAccessibleName(accessibleName);
  PlaceRow(group, labelName, caption, spin, row, inputX);
  return spin;
}

QLineEdit* AddEditRow(QGroupBox* group, const char* labelName, const QString& caption,
                      const char* name, const QString& accessibleName, int row, int inputX,
                      const QString& text) {
  // The group is the edit's parent and deletes it, so the returned pointer is valid only while the
  // group lives.
  auto* edit = new QLineEdit(text, group);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessibleName);
  PlaceRow(group, labelName, caption, edit, row, inputX);
  return edit;
}

PriorRow AddPriorRow(QGroupBox* group) {
  PriorRow row;
  row.P1Label = MakeLabel(group, "Label7", QStringLiteral("P1=0,5"), 8, 69);
  // The starting position, 50 of 100, agrees with the 0,5 written in both labels.
  row.Bar = new TrackBar(group, 0, 100, 50);
  row.Bar->setObjectName(QStringLiteral("TrackBarPithS"));
  row.Bar->setAccessibleName(QStringLiteral("P1"));
  row.Bar->ShowValueAs(QStringLiteral("P1"), 100);
  row.Bar->setGeometry(54, 68, 90, 18);
  row.Bar->setTickPosition(QSlider::TicksBelow);
  row.Bar->setTickInterval(1);
  row.P2Label = MakeLabel(group, "Label15", QStringLiteral("P2=0,5"), 146, 69);
  return row;
}

QString LocalDesignNumber(const char* commaText) {
  // Under a locale with a decimal point "1,225" becomes "1.225"; where the separator is a comma it
  // stays as it is. Every comma is replaced, so the text must not use one to group thousands.
  return QString::fromLatin1(commaText).replace(QLatin1Char(','), QLocale().decimalPoint());
}

std::optional<double> ConvertEdit(const QLineEdit& edit) {
  const QString text = edit.text();
  std::optional<double> value = StrToFloat(text);
  // The user has been told by the time the empty result returns, so a caller only needs to stop.
  if (!value) ShowMessage(InvalidFloatMessage(text));
  return value;
}

}  // namespace trelvane
