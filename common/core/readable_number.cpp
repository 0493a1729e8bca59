// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/readable_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace trelvane {

namespace {

// The most digits an interval's bounds may need to read apart: a double's 17.
constexpr int kMostDigits = 17;
// Fixed notation's magnitudes, as decimal exponents of the rounded value: 0.001 to 99999.
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 4;

// `magnitude` (finite, > 0) in scientific notation with `digits` significant digits, as
// to_chars writes it: "2.275e-02", "1e+100" for one digit.
std::string ScientificText(double magnitude, int digits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, digits - 1);
  return {buffer, result.ptr};
}

// The decimal exponent e of `magnitude` (finite, > 0) rounded to `digits` significant digits,
// for d.ddd x 10^e.
int RoundedExponent(double magnitude, int digits) {
  const std::string text = ScientificText(magnitude, digits);
  const std::size_t e = text.find('e');
  int exponent = 0;
  // to_chars writes the exponent as [+-]dd or [+-]ddd; from_chars takes no "+".
  const char* first = text.data() + e + 1;
  const bool negative = *first == '-';
  std::from_chars(first + 1, text.data() + text.size(), exponent);
  return negative ? -exponent : exponent;
}

std::string WithSeparator(std::string text, const NumberSymbols& symbols) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, symbols.Decimal);
  return text;
}

// `magnitude` (finite, > 0) in `notation` with `digits` significant digits.
std::string MagnitudeText(double magnitude, Notation notation, int digits) {
  if (notation == Notation::Scientific) return ScientificText(magnitude, digits);
  const int exponent = RoundedExponent(magnitude, digits);
  const int decimals = std::max(0, digits - 1 - exponent);
  // Fixed notation of a huge value needs up to 309 digits before the point.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  return {buffer, result.ptr};
}

std::string Readable(double value, Notation notation, int digits, const NumberSymbols& symbols) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";
  std::string text = value < 0 ? "-" : "";
  text += MagnitudeText(std::fabs(value), notation, digits);
  return WithSeparator(std::move(text), symbols);
}

}  // namespace

Notation ColumnNotation(std::span<const double> values) {
  for (const double value : values) {
    if (!std::isfinite(value) || value == 0.0) continue;
    const int exponent = RoundedExponent(std::fabs(value), kReadableDigits);
    if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
      return Notation::Scientific;
    }
  }
  return Notation::Fixed;
}

Notation ValueNotation(double value) { return ColumnNotation(std::span<const double>(&value, 1)); }

std::string FormatReadable(double value, Notation notation, const NumberSymbols& symbols) {
  return Readable(value, notation, kReadableDigits, symbols);
}

std::string FormatReadableInterval(double low, double high, const NumberSymbols& symbols) {
  const double bounds[] = {low, high};
  return FormatReadableInterval(low, high, ColumnNotation(bounds), symbols);
}

std::string FormatReadableInterval(double low, double high, Notation notation,
                                   const NumberSymbols& symbols) {
  std::string lowText;
  std::string highText;
  for (int digits = kReadableDigits; digits <= kMostDigits; ++digits) {
    lowText = Readable(low, notation, digits, symbols);
    highText = Readable(high, notation, digits, symbols);
    if (lowText != highText || low == high) break;
  }
  const std::string between = symbols.Decimal == "," ? "; " : ", ";
  return "[" + lowText + between + highText + "]";
}

std::string FormatCount(std::int64_t count, const NumberSymbols& symbols) {
  // The magnitude as unsigned, which holds that of the lowest count too.
  const std::uint64_t magnitude =
      count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const std::string digits = std::to_string(magnitude);
  std::string text = count < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += symbols.Group;
    text += digits[i];
  }
  return text;
}

}  // namespace trelvane
