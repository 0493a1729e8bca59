// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/spin_edit.h"

#include <algorithm>
#include <optional>

namespace trelvane {

namespace {

// Any integer beyond this is as far out of every range as it; keeps the digits from overflowing.
constexpr qint64 kFarBeyond = qint64{1} << 40;

// The integer a text holds: optional blanks, an optional sign, ASCII digits, optional blanks.
// Digits past any int's range saturate, so that bounding still picks the right end.
std::optional<qint64> ParseInteger(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text = text.sliced(1);
  }
  if (text.isEmpty()) return std::nullopt;
  qint64 magnitude = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (c.unicode() - u'0'), kFarBeyond);
  }
  return negative ? -magnitude : magnitude;
}

// An empty text or a lone sign: the start of an integer being typed.
bool IsIntegerStart(QStringView text) { return text.isEmpty() || text == u"-" || text == u"+"; }

}  // namespace

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int step, int value)
    : QSpinBox(parent) {
  setRange(minimum, maximum);
  setSingleStep(step);
  setValue(value);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::Value() {
  const int read = valueFromText(cleanText());
  // Shown as read: a bound, the minimum or the plain form of the typed number.
  if (text() != textFromValue(read)) setValue(read);
  return read;
}

void SpinEdit::KeepValueOnBadText() {
  keepValueOnBadText_ = true;
  // Without keyboard tracking the value stays the one before the editing until the text is
  // taken, which is what losing the focus with a bad text goes back to.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

std::optional<int> SpinEdit::TypedValue() {
  if (!ParseInteger(cleanText())) return std::nullopt;
  return Value();
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
  const std::optional<qint64> typed = ParseInteger(input);
  // Kept as typed, so that "2e6" is seen and refused rather than read as 26.
  if (!typed && keepValueOnBadText_) return QValidator::Intermediate;
  // Blanks are dropped while typing: "1 000" would read as 1 or not at all.
  if (std::any_of(input.cbegin(), input.cend(), [](QChar c) { return c.isSpace(); })) {
    return QValidator::Invalid;
  }
  if (!typed) return IsIntegerStart(input) ? QValidator::Intermediate : QValidator::Invalid;
  return *typed >= minimum() && *typed <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const {
  // Left as it is, the text is not acceptable and the entry goes back to its previous value.
  if (keepValueOnBadText_ && !ParseInteger(input)) return;
  input = textFromValue(valueFromText(input));
}

QString SpinEdit::textFromValue(int value) const { return QString::number(value); }

int SpinEdit::valueFromText(const QString& text) const {
  const std::optional<qint64> typed = ParseInteger(text);
  if (!typed) return minimum();
  return static_cast<int>(std::clamp<qint64>(*typed, minimum(), maximum()));
}

}  // namespace trelvane
