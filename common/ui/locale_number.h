// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/readable_number.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace trelvane {

// The general number format (15 significant digits) with the decimal separator of the
// application's default locale.
QString FloatToStr(double value);

// The separators of the application's default locale for the readable format: its decimal
// separator and its group separator (none where the locale omits groups, as the C locale does).
NumberSymbols LocaleNumberSymbols();

// The readable format of our own pages (readable_number.h) in the default locale: four
// significant digits in `notation`, the notation of the value's column.
QString ReadableToStr(double value, Notation notation);
// The same for a value shown alone, in the notation its own magnitude calls for.
QString ReadableToStr(double value);
// An interval "[low, high]" ("[low; high]" with a decimal comma) in the readable format.
QString ReadableIntervalToStr(double low, double high, Notation notation);
// A count with the default locale's group separator: "1,234,567", "1.234.567".
QString CountToStr(std::int64_t count);

// Converts a decimal text written in the default locale; nullopt when it is not a finite number.
std::optional<double> StrToFloat(const QString& text);

// The longest part of an edit's text that a conversion message quotes.
inline constexpr qsizetype kMaxQuotedLength = 100;

// "'<text>' is not a valid seed: a whole number from 0 to 18446744073709551615", the text
// shortened as in InvalidFloatMessage.
QString InvalidSeedMessage(const QString& text);

// "'<text>' is not a valid floating point value": the message of a failed conversion. A text
// longer than kMaxQuotedLength characters is cut there and ends in an ellipsis ("…").
QString InvalidFloatMessage(const QString& text);

// "'<text>' is not a valid integer value", the text shortened as in InvalidFloatMessage.
QString InvalidIntegerMessage(const QString& text);

}  // namespace trelvane
