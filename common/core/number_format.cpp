// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace trelvane {

namespace {

// Formats a double in two stages. std::to_chars first rounds the magnitude to text in scientific
// form, which is split into a bare digit string and a decimal exponent. The result is then
// assembled from those two parts alone, so fixed and scientific notation share a single rounding.
constexpr int kSignificantDigits = 15;

}  // namespace

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";

  // d.dddddddddddddde[+-]x: 15 correctly rounded significant digits whatever the C locale.
  char buffer[40];
  // The precision counts digits after the point, hence the minus 1. Reading the exponent from the
  // rounded text keeps carries right: 999999999999999.9 becomes 1.00000000000000e+15, so e is 16
  // and the output is 1E15.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = text.find('e');
  std::string digits;
  digits.reserve(kSignificantDigits);
  for (std::size_t i = 0; i < ePos; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // to_chars writes the exponent as [+-]dd or [+-]ddd.
  std::string_view exponentText = text.substr(ePos + 1);
  const bool negativeExponent = exponentText.front() == '-';
  // std::from_chars rejects a leading plus, so the sign is removed here and applied after parsing.
  exponentText.remove_prefix(1);
  int exponent10 = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent10);
  if (negativeExponent) exponent10 = -exponent10;
  // The decimal exponent e, for value = 0.d1d2... * 10^e.
  const int e = exponent10 + 1;

  std::string out;
  if (value < 0) out.push_back('-');
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += '0';
      out += decimalSeparator;
      // For 0.00012 the digits are 12 and e is -3, giving three zeros after the separator.
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else {
      const auto integerDigits = static_cast<std::size_t>(e);
      if (digits.size() <= integerDigits) {
        out += digits;
        // Zeros dropped earlier are restored up to the units place: 1200 has digits 12 and e = 4,
        // so two are added.
        out.append(integerDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, integerDigits);
        out += decimalSeparator;
        out += digits.substr(integerDigits);
      }
    }
  } else {
    // One digit precedes the separator here, so the exponent printed is exponent10, not e.
    out += digits[0];
    if (digits.size() > 1) {
      out += decimalSeparator;
      out += digits.substr(1);
    }
    out += 'E';
    if (exponent10 < 0) out += '-';
    out += std::to_string(std::abs(exponent10));
  }
  return out;
}

}  // namespace trelvane
