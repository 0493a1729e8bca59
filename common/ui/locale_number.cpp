// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/locale_number.h"

#include "common/core/number_format.h"
#include "common/core/text_to_number.h"

#include <QLocale>

namespace trelvane {

namespace {

// Turns numbers into text and typed text into numbers, passing the default locale's separators to
// the formatting and parsing functions of the core. A QLocale is built on each call, so a change
// of the default locale takes effect from the next call. The message builders share one helper
// that shortens the text they quote.
std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

// A whole long text would make a box taller than the screen, its OK button out of reach.
QString Quoted(const QString& text) {
  if (text.size() <= kMaxQuotedLength) return text;
  // Lengths count UTF-16 units. If the unit at index 99 is the first half of a surrogate pair, 99
  // units are kept instead of 100, and the ellipsis follows them.
  qsizetype cut = kMaxQuotedLength;
  if (text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
  return text.left(cut) + QChar(0x2026);
}

}  // namespace

QString FloatToStr(double value) {
  return QString::fromStdString(FormatGeneral(value, DecimalSeparator()));
}

NumberSymbols LocaleNumberSymbols() {
  const QLocale locale;
  NumberSymbols symbols;
  symbols.Decimal = locale.decimalPoint().toStdString();
  // A locale can have a group separator and still be set to omit it, so the option is tested
  // first.
  symbols.Group = locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                      ? std::string()
                      : locale.groupSeparator().toStdString();
  return symbols;
}

QString ReadableToStr(double value, Notation notation) {
  return QString::fromStdString(FormatReadable(value, notation, LocaleNumberSymbols()));
}

QString ReadableToStr(double value) { return ReadableToStr(value, ValueNotation(value)); }

QString ReadableIntervalToStr(double low, double high, Notation notation) {
  return QString::fromStdString(FormatReadableInterval(low, high, notation, LocaleNumberSymbols()));
}

QString CountToStr(std::int64_t count) {
  return QString::fromStdString(FormatCount(count, LocaleNumberSymbols()));
}

std::optional<double> StrToFloat(const QString& text) {
  // Only the decimal separator is passed on, the same one FloatToStr writes.
  return ParseDecimal(text.toStdString(), DecimalSeparator());
}

QString InvalidFloatMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(Quoted(text));
}

QString InvalidIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(Quoted(text));
}

QString InvalidSeedMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid seed: a whole number from 0 to 18446744073709551615")
      .arg(Quoted(text));
}

}  // namespace trelvane
