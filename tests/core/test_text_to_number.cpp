// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/text_to_number.h"
#include "tests/core/scoped_c_locale.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace trelvane {
namespace {

// One row of the accepting table: a text, the decimal separator it is read with and the double it
// must give. The separator is a string, not a char, because the last row uses one of two bytes.
struct Accepted {
  const char* Text;
  const char* Separator;
  double Value;
};

class ParseDecimalAccepts : public ::testing::TestWithParam<Accepted> {};

// An empty optional must not be dereferenced, so the ASSERT ends the test before the value is
// looked at.
TEST_P(ParseDecimalAccepts, ToTheNearestDouble) {
  const std::optional<double> result = ParseDecimal(GetParam().Text, GetParam().Separator);
  ASSERT_TRUE(result.has_value()) << '"' << GetParam().Text << '"';
  // The bits are compared because == takes 0.0 and -0.0 for equal: "-0" and "-1e-400" would then
  // pass with the wrong sign. A result one unit in the last place off fails too.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*result), std::bit_cast<std::uint64_t>(GetParam().Value))
      << '"' << GetParam().Text << "\" gave " << *result;
}

// The last text is split into two literals because a hex escape takes every hex digit that
// follows: the '5' would otherwise become part of the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalAccepts,
    ::testing::Values(
        Accepted{"1,414", ",", 1.414}, Accepted{"1.414", ".", 1.414}, Accepted{"1,225", ",", 1.225},
        Accepted{"2,5", ",", 2.5}, Accepted{"0", ",", 0.0}, Accepted{" -2.5 ", ".", -2.5},
        Accepted{"\t-2,5  ", ",", -2.5}, Accepted{"+3", ".", 3.0}, Accepted{"-0", ".", -0.0},
        Accepted{"1e3", ".", 1000.0}, Accepted{"1E-3", ".", 0.001}, Accepted{"1e+3", ",", 1000.0},
        Accepted{"2,5E2", ",", 250.0}, Accepted{".5", ".", 0.5}, Accepted{"5.", ".", 5.0},
        Accepted{",5", ",", 0.5}, Accepted{"5,", ",", 5.0}, Accepted{"-.5", ".", -0.5},
        Accepted{"5.e1", ".", 50.0}, Accepted{"007", ".", 7.0}, Accepted{"1e308", ".", 1e308},
        Accepted{"-1e300", ".", -1e300},
        Accepted{"1.7976931348623157e308", ".", 1.7976931348623157e308}, Accepted{"0.1", ".", 0.1},
        Accepted{"0,30000000000000004", ",", 0.30000000000000004}, Accepted{"4e-320", ".", 4e-320},
        // Too small for a double: a zero of the text's sign, as a conversion to double gives.
        Accepted{"1e-400", ".", 0.0}, Accepted{"-1e-400", ".", -0.0}, Accepted{"0e99999", ".", 0.0},
        Accepted{"0.0000e-99999999999999999999", ".", 0.0},
        Accepted{"123456789012345678901234567890", ".", 123456789012345678901234567890.0},
        Accepted{"1\xd9\xab"
                 "5",
                 "\xd9\xab", 1.5}));

// One row of the refusing table. The separator belongs to it because the same text can be valid
// with another one: "1.414" is accepted with "." and refused here with ",".
struct Rejected {
  const char* Text;
  const char* Separator;
};

class ParseDecimalRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseDecimalRejects, WithNullopt) {
  EXPECT_FALSE(ParseDecimal(GetParam().Text, GetParam().Separator).has_value())
      << '"' << GetParam().Text << "\" with \"" << GetParam().Separator << '"';
}

// Overflow is refused while underflow is not: "1.8e308" lies just above the largest double, about
// 1.798e308, and gives nothing, but "1e-400" in the table above gives zero. The last row holds
// only the first byte of a two-byte separator, which must not pass for the whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimalRejects,
    ::testing::Values(
        Rejected{"1.414", ","}, Rejected{"1,414", "."}, Rejected{"1,000.5", "."},
        Rejected{"1.000,5", ","}, Rejected{"1 000", "."}, Rejected{"0x10", "."},
        Rejected{"0X1p3", "."}, Rejected{"inf", "."}, Rejected{"-inf", "."}, Rejected{"INF", "."},
        Rejected{"infinity", "."}, Rejected{"nan", "."}, Rejected{"NAN", "."}, Rejected{"", "."},
        Rejected{"   ", "."}, Rejected{"-", "."}, Rejected{"+", "."}, Rejected{".", "."},
        Rejected{",", ","}, Rejected{"-.", "."}, Rejected{"1e", "."}, Rejected{"1e+", "."},
        Rejected{"1e-", "."}, Rejected{"e5", "."}, Rejected{"1e400", "."}, Rejected{"-1e400", "."},
        Rejected{"1.8e308", "."}, Rejected{"1e99999999999999999999", "."}, Rejected{"abc", "."},
        Rejected{"1.5.2", "."}, Rejected{"1,,5", ","}, Rejected{"++1", "."}, Rejected{"+-1", "."},
        Rejected{"1e5.5", "."}, Rejected{"1 5", "."}, Rejected{"1d5", "."}, Rejected{"1.5f", "."},
        Rejected{"\xd9\xa1", "."}, Rejected{"1.5", ""}, Rejected{"1\xd9", "\xd9\xab"}));

TEST(ParseDecimal, EmbeddedNullIsRejected) {
  // The length 3 is needed: built from the pointer alone, the view would end at the NUL and hold
  // the valid number "1".
  EXPECT_FALSE(ParseDecimal(std::string_view("1\0005", 3), ".").has_value());  // '1', NUL, '5'
}

TEST(ParseDecimal, IgnoresTheCLocale) {
  const testing::ScopedCLocale comma("de_DE.UTF-8");
  if (!comma.Active())
    GTEST_SKIP() << "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh)";
  // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs while the locale is read
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  // An empty optional never equals a number, so these comparisons also check that there is a
  // result.
  EXPECT_EQ(ParseDecimal("1.5", "."), 1.5);
  EXPECT_EQ(ParseDecimal("1,5", ","), 1.5);
  // The comma is the C locale's mark at this point, yet the separator passed in alone decides.
  EXPECT_FALSE(ParseDecimal("1,5", ".").has_value());
}

// Blanks around the digits and leading zeros are taken, but no sign, separator or exponent, so
// "+1" and "1e3" fail here although ParseDecimal reads such forms.
TEST(ParseSeed, TakesEveryWholeNumberOfSixtyFourBitsAndNothingElse) {
  // The optional keeps a seed of 0 apart from a refusal: "0" gives 0, the empty text gives
  // nullopt.
  const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
      {"0", 0},
      {"  42\t", 42},
      {"007", 7},
      {"18446744073709551615", 18446744073709551615ULL},
      {"18446744073709551616", std::nullopt},  // one above the largest
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1,000", std::nullopt},
      {"1.000", std::nullopt},
      {"1e3", std::nullopt},
      {"12 34", std::nullopt},
      {"0x10", std::nullopt},
      {"seed", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseSeed(text), expected) << text;
}

}  // namespace
}  // namespace trelvane
