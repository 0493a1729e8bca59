// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/number_format.h"
#include "tests/core/scoped_c_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <tuple>

namespace trelvane {
namespace {

// Checks the text FormatGeneral gives a double: rounded to 15 significant digits, fixed or
// scientific by size, with the decimal separator taken from the argument. One table of values and
// expected texts feeds two parameterised tests, first with a point and then with a comma swapped
// into the same text. Separate tests cover infinities and NaN, a separator of two bytes, and a C
// locale whose own separator is a comma.
struct FormatCase {
  double Value;
  const char* Point;  // with "." as the separator
};

class FormatGeneralTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTable, PointSeparator) {
  EXPECT_EQ(FormatGeneral(GetParam().Value, "."), GetParam().Point);
}

TEST_P(FormatGeneralTable, CommaSeparatorOnlyReplacesThePoint) {
  // Deriving the comma text from the table keeps one expected text per value: "1.25E20" becomes
  // "1,25E20", while "1E-5" has no point and must come out the same with either separator.
  std::string expected = GetParam().Point;
  for (char& c : expected) {
    if (c == '.') c = ',';
  }
  EXPECT_EQ(FormatGeneral(GetParam().Value, ","), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatGeneralTable,
    ::testing::Values(
        FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{1.0, "1"}, FormatCase{-1.0, "-1"},
        FormatCase{1.41, "1.41"}, FormatCase{0.00012, "0.00012"}, FormatCase{0.0001, "0.0001"},
        FormatCase{0.00001, "1E-5"}, FormatCase{1.5e-7, "1.5E-7"}, FormatCase{-1.5e-7, "-1.5E-7"},
        FormatCase{1e20, "1E20"}, FormatCase{1.25e20, "1.25E20"},
        FormatCase{123456789012345.0, "123456789012345"}, FormatCase{1e15, "1E15"},
        FormatCase{999999999999999.0, "999999999999999"},
        FormatCase{999999999999999.4, "999999999999999"},
        // Rounds to 15 digits as 1.00000000000000E15: scientific.
        FormatCase{999999999999999.5, "1E15"}, FormatCase{-2.5, "-2.5"},
        FormatCase{0.1 + 0.2, "0.3"}, FormatCase{1.0 / 3.0, "0.333333333333333"},
        FormatCase{2.0 / 3.0, "0.666666666666667"}, FormatCase{1.1e-16, "1.1E-16"},
        FormatCase{9.99999999999999999, "10"}, FormatCase{9.999999999999998, "10"},
        FormatCase{0.00099999999999999999, "0.001"},
        // Just below 0.0001 but rounding to it at 15 digits: fixed again.
        FormatCase{0.0000999999999999999999, "0.0001"},
        FormatCase{9.99999999999999e-5, "9.99999999999999E-5"}, FormatCase{100.0, "100"},
        FormatCase{1234.5, "1234.5"}, FormatCase{0.5, "0.5"}, FormatCase{12.000000000000001, "12"},
        FormatCase{3.14159265358979323, "3.14159265358979"},
        FormatCase{-0.282937892535111, "-0.282937892535111"}, FormatCase{1e-300, "1E-300"},
        FormatCase{1.7976931348623157e308, "1.79769313486232E308"},
        FormatCase{4.9406564584124654e-324, "4.94065645841247E-324"},
        FormatCase{2.220446049250313e-16, "2.22044604925031E-16"},
        FormatCase{100000000000000.0, "100000000000000"}, FormatCase{0.1, "0.1"},
        FormatCase{0.01, "0.01"}, FormatCase{0.001, "0.001"}));

TEST(FormatGeneral, NonFinite) {
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity(), ","), "INF");
  EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity(), ","), "-INF");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
}

TEST(FormatGeneral, ExamplesWithComma) {
  EXPECT_EQ(FormatGeneral(1.41, ","), "1,41");
  EXPECT_EQ(FormatGeneral(1.5e-7, ","), "1,5E-7");
  EXPECT_EQ(FormatGeneral(0.00012, ","), "0,00012");
}

TEST(FormatGeneral, MultiByteSeparatorIsInsertedWhole) {
  // The expected literal is split because a hex escape takes in every hex digit after it: written
  // together, "\xab41" would be read as one escape.
  EXPECT_EQ(FormatGeneral(1.41, "\xd9\xab"),
            "1\xd9\xab"
            "41");  // U+066B
}

TEST(FormatGeneral, IgnoresTheCLocale) {
  const testing::ScopedCLocale comma("de_DE.UTF-8");
  if (!comma.Active())
    GTEST_SKIP() << "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh)";
  // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs while the locale is read
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  // With a comma now the C library's decimal point, text taken from printf unchanged would read
  // "1,41"; the separator must come from the argument alone.
  EXPECT_EQ(FormatGeneral(1.41, "."), "1.41");
  EXPECT_EQ(FormatGeneral(1.5e-7, "."), "1.5E-7");
}

}  // namespace
}  // namespace trelvane
