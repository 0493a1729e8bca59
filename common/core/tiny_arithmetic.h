// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Bit-exact replacements for the two double operations of the density grid whose operands or
// results can be subnormal: element / 10 and c * exp(...). On x86 a subnormal operand or result
// of a multiplication or division costs a microcode assist of some 40 ns, more than an exp call;
// integer arithmetic gives the same correctly rounded (to nearest, ties to even) result without
// it. Additions and comparisons need no replacement: the hardware does them at full speed.

#include <bit>
#include <cstdint>

namespace trelvane {

namespace tiny_detail {

__extension__ typedef unsigned __int128 Uint128;

inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
// A double below 2^-1021 is the integer count of 2^-1074 that its own bit pattern spells
// (exponent field 0 or 1 both step by 2^-1074); results of the replacements stay there.
inline constexpr std::uint64_t kExactBitsLimit = std::uint64_t{1} << 53;

// x as a count of 2^-1074, for a non-negative finite x whose exponent field is at most 10.
inline std::uint64_t Units(std::uint64_t magnitudeBits) {
  const std::uint64_t field = magnitudeBits >> 52;
  const std::uint64_t fraction = magnitudeBits & kFractionMask;
  return field == 0 ? fraction : (fraction | (std::uint64_t{1} << 52)) << (field - 1);
}

}  // namespace tiny_detail

// Below this magnitude x / 10 is subnormal; from it up the hardware division is fast.
inline constexpr double kTinyDividendLimit = 0x1.4p-1019;  // 10 * 2^-1022

// Exactly x / 10.0 for every double x.
inline double DivideByTen(double x) {
  using namespace tiny_detail;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t magnitude = bits & ~kSignBit;
  if (magnitude >= std::bit_cast<std::uint64_t>(kTinyDividendLimit)) return x / 10.0;
  const std::uint64_t units = Units(magnitude);  // < 10 * 2^52
  std::uint64_t quotient = units / 10;
  const std::uint64_t remainder = units % 10;
  if (remainder > 5 || (remainder == 5 && (quotient & 1) != 0)) ++quotient;
  return std::bit_cast<double>((bits & kSignBit) | quotient);  // quotient <= 2^52
}

// Exactly c * e for every pair of doubles.
inline double MultiplyScaled(double c, double e) {
  using namespace tiny_detail;
  const std::uint64_t cBits = std::bit_cast<std::uint64_t>(c);
  const std::uint64_t eBits = std::bit_cast<std::uint64_t>(e);
  // The replacement covers a positive normal c below 1 and a non-negative e below 2^-1013
  // (exponent field at most 10), where the product is below 2^-1014; the hardware does the rest.
  const std::uint64_t cField = cBits >> 52;
  if (eBits >= (std::uint64_t{11} << 52) || cField == 0 || cField >= 1023) return c * e;
  const Uint128 product = Uint128{(cBits & kFractionMask) | (std::uint64_t{1} << 52)} *
                          Uint128{Units(eBits)};  // < 2^53 * 2^62
  // c = C * 2^(cField - 1075): the product counts 2^-1074 after a right shift by 1075 - cField.
  const unsigned shift = static_cast<unsigned>(1075 - cField);  // 53 .. 1074
  if (shift >= 120) return c * e;  // nothing left but rounding: leave it to the hardware
  Uint128 quotient = product >> shift;
  const Uint128 remainder = product & ((Uint128{1} << shift) - 1);
  const Uint128 half = Uint128{1} << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  // Counts of 2^-1074 are the bit pattern only below 2^-1021 (at most 2^53 units).
  if (quotient > kExactBitsLimit) return c * e;
  return std::bit_cast<double>(static_cast<std::uint64_t>(quotient));
}

}  // namespace trelvane
