// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The readable number format of the program's own pages (Theory, Curves, Histogram,
// Neyman-Pearson): values rounded to kReadableDigits significant digits, so that a reader can
// compare them, written all in one notation per column; intervals written as intervals; counts
// with digit groups. Every digit of a value stays in its tooltip and on the clipboard, in the
// general format (number_format.h) that the System and Simulation pages' labels show, and in the
// exports, which write each double whole. Independent of the C locale: the separators are given.
namespace trelvane {

// Significant digits of a readable value.
inline constexpr int kReadableDigits = 4;

// How a column writes its values.
enum class Notation {
  // Every significant digit after the point, trailing zeros kept: "0.02275", "1.227", "12346"
  // (the whole part is never rounded away).
  Fixed,
  // One digit, the point, three more, "e", the exponent's sign and at least two digits:
  // "2.275e-02", "1.000e+05".
  Scientific,
};

// The separators of the user's locale, as the user-interface layer finds them.
struct NumberSymbols {
  std::string Decimal = ".";
  std::string Group = ",";
};

// The notation of a column holding `values`: fixed when every finite non-zero value rounds (to
// kReadableDigits digits) to a magnitude from 0.001 up to 100000 excluded, so that fixed
// notation needs no more than three zeros after the point and five digits before it; otherwise
// scientific. A column of zeros, or of nothing, is fixed. Non-finite values do not count.
Notation ColumnNotation(std::span<const double> values);
// The notation of a value shown alone: ColumnNotation of it.
Notation ValueNotation(double value);

// `value` rounded to kReadableDigits significant digits (correctly, from its binary value) in
// `notation`. Zero, of either sign, is "0"; negatives get a leading "-"; non-finite values are
// "INF", "-INF" and "NAN" as in the general format.
std::string FormatReadable(double value, Notation notation, const NumberSymbols& symbols);

// The interval [low, high] as "[low, high]", or "[low; high]" where the decimal separator is a
// comma (", " would read as one more digit group), both bounds in one notation, chosen from both
// (ColumnNotation). The bounds get kReadableDigits digits, or as many more (up to 17) as it takes
// for two different bounds not to read alike.
std::string FormatReadableInterval(double low, double high, const NumberSymbols& symbols);
// The same, in a notation chosen by the caller (a column of intervals, or an interval shown beside
// other values of its column).
std::string FormatReadableInterval(double low, double high, Notation notation,
                                   const NumberSymbols& symbols);

// A count with its digits in groups of three from the right, apart by `symbols.Group`:
// "1,234,567" ("1.234.567" in German); "-" before a negative one.
std::string FormatCount(std::int64_t count, const NumberSymbols& symbols);

}  // namespace trelvane
