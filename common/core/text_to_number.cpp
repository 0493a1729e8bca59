// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/text_to_number.h"

#include <charconv>
#include <string>
#include <system_error>

namespace trelvane {

namespace {

// Turns typed text into a seed or a double, answering nullopt unless the whole text matches. Both
// parsers trim blanks first and share no state. The seed parser hands its checked digits straight
// to from_chars. The decimal one scans by hand and copies the number into a plain form for
// from_chars to round; its digit counts serve to tell overflow from underflow.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Saturates far beyond any double's exponent so that long exponents cannot overflow.
constexpr long long kExponentCap = 1'000'000'000;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;  // from_chars alone would take a leading part
  }
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // With nothing but digits left, this catches a number above 2^64 - 1, which from_chars reports
  // as out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
  text = TrimBlanks(text);

  // Rebuild the number in from_chars' own syntax: '-'? digits ('.' digits)? ('e' '-'? digits)?
  std::string normal;
  normal.reserve(text.size() + 2);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    // A '+' is dropped, because from_chars accepts no leading plus.
    if (negative) normal.push_back('-');
    ++pos;
  }

  long long integerDigits = 0, fractionDigits = 0, leadingZeros = 0;
  bool seenNonZero = false;
  // seenNonZero carries over from the integer digits to the fraction, so "0.005" counts three
  // leading zeros.
  auto takeDigits = [&](long long& count) {
    while (pos < text.size() && IsDigit(text[pos])) {
      if (text[pos] != '0') seenNonZero = true;
      if (!seenNonZero) ++leadingZeros;
      normal.push_back(text[pos++]);
      ++count;
    }
  };
  takeDigits(integerDigits);
  if (!decimalSeparator.empty() && text.substr(pos, decimalSeparator.size()) == decimalSeparator) {
    pos += decimalSeparator.size();
    normal.push_back('.');
    takeDigits(fractionDigits);
  }
  // Turns away "", "-", a lone separator and "e5".
  if (integerDigits + fractionDigits == 0) return std::nullopt;

  long long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    normal.push_back('e');
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      if (negativeExponent) normal.push_back('-');
      ++pos;
    }
    long long exponentDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      // The cap is tested before multiplying, so exponent stays below 10^10, while every digit is
      // still copied for from_chars.
      if (exponent < kExponentCap) exponent = exponent * 10 + (text[pos] - '0');
      normal.push_back(text[pos++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  // Leftover text, such as a second separator, makes the whole input invalid.
  if (pos != text.size()) return std::nullopt;

  double value = 0.0;
  const char* begin = normal.data();
  const char* end = begin + normal.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way: the leading significant digit stands at 10^(order - 1).
    const long long order = integerDigits - leadingZeros + exponent;
    // "1e400" gives 1 - 0 + 400 = 401, an overflow; "0.001e-400" gives 1 - 3 - 400 = -402, a zero.
    if (order > 0) return std::nullopt;  // overflow
    return negative ? -0.0 : 0.0;        // underflow
  }
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace trelvane
