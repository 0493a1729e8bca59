// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace trelvane {

// The general number format of every non-integer number in a label or list line: the value
// rounded to 15 significant digits (correctly, from its exact binary value) with trailing zeros
// dropped. With value = 0.d1d2... * 10^e, fixed
// notation for -3 <= e <= 15 ("0.00012", "123456789012345"), else scientific: first digit,
// separator and remaining digits if any, "E", "-" for a negative exponent only, exponent without
// leading zeros ("1.5E-7", "1E20"). Zero (either sign) is "0"; negatives get a leading "-".
// Non-finite values give "INF", "-INF" and "NAN" (no window produces them; they are spelled out
// rather than left to the C library, whose spelling varies).
// decimalSeparator is the locale's separator, inserted as given (it may be several bytes).
// Independent of the C locale.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

}  // namespace trelvane
