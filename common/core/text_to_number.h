// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace trelvane {

// Converts a user's decimal text written with the locale's decimal separator (the conversion
// behind an edit box; a rejection is the caller's "'%s' is not a valid floating point value").
// Accepted: optional surrounding blanks (spaces and tabs), an optional sign, digits with at most
// one decimal separator and digits on at least one side of it (".5", "5."), then an optional
// exponent [eE][+-]digits. The value is the correctly rounded double, independent of the C
// locale; a value too small for a double becomes a zero of its sign. Rejected (std::nullopt):
// empty or blank text, group separators, the other separator, hex, "inf", "nan", any other
// character, and values too large for a double (overflow). decimalSeparator is matched as given
// (it may be several bytes); it should not be a digit, sign, blank or 'e'.
std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// Converts a seed typed by the user: a whole number from 0 to 18446744073709551615 in plain
// decimal digits, optionally surrounded by blanks (spaces and tabs). Rejected (std::nullopt):
// empty or blank text, a sign, group separators, any other character, and numbers above the
// largest 64-bit unsigned value.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

}  // namespace trelvane
