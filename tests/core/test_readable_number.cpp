// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readable number format of the program's own pages: four significant digits in one notation
// per column, intervals as intervals, counts in digit groups, with a point or a comma.
#include "common/core/readable_number.h"
#include "tests/core/scoped_c_locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace trelvane {
namespace {

const NumberSymbols kPointSymbols{".", ","};
const NumberSymbols kCommaSymbols{",", "."};

// The point text with "," for ".": what the comma locale shows.
std::string WithComma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

struct ReadableCase {
  double Value;
  const char* Fixed;
  const char* Scientific;
};

class ReadableTable : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableTable, PointAndCommaInBothNotations) {
  const ReadableCase& c = GetParam();
  EXPECT_EQ(FormatReadable(c.Value, Notation::Fixed, kPointSymbols), c.Fixed);
  EXPECT_EQ(FormatReadable(c.Value, Notation::Scientific, kPointSymbols), c.Scientific);
  EXPECT_EQ(FormatReadable(c.Value, Notation::Fixed, kCommaSymbols), WithComma(c.Fixed));
  EXPECT_EQ(FormatReadable(c.Value, Notation::Scientific, kCommaSymbols), WithComma(c.Scientific));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReadableTable,
    ::testing::Values(
        // The Theory page's values: four significant digits, trailing zeros kept.
        ReadableCase{0.0377591302091646, "0.03776", "3.776e-02"},
        ReadableCase{0.282937787518747, "0.2829", "2.829e-01"},
        ReadableCase{1.22735475184924, "1.227", "1.227e+00"},
        ReadableCase{2.5, "2.500", "2.500e+00"}, ReadableCase{-0.0037, "-0.003700", "-3.700e-03"},
        ReadableCase{0.02275013194817921, "0.02275", "2.275e-02"},
        // Rounding that carries into the next digit.
        ReadableCase{9.99996, "10.00", "1.000e+01"},
        ReadableCase{0.00099996, "0.001000", "1.000e-03"},
        // Halfway cases round from the exact binary value: 0.12345 is 0.1234500000000000004...,
        // 1.0005 is 1.000499999...
        ReadableCase{0.12345, "0.1235", "1.235e-01"}, ReadableCase{1.0005, "1.000", "1.000e+00"},
        // The whole part is never rounded away.
        ReadableCase{12345.6, "12346", "1.235e+04"}, ReadableCase{123456.0, "123456", "1.235e+05"},
        // Fixed notation where a caller asks for it whatever the magnitude.
        ReadableCase{1e-7, "0.0000001000", "1.000e-07"},
        ReadableCase{6.02e23, "601999999999999995805696", "6.020e+23"}, ReadableCase{0.0, "0", "0"},
        ReadableCase{-0.0, "0", "0"}));

TEST(ReadableNumber, NonFiniteValuesAreSpelledOut) {
  for (const Notation notation : {Notation::Fixed, Notation::Scientific}) {
    EXPECT_EQ(FormatReadable(std::numeric_limits<double>::infinity(), notation, kPointSymbols),
              "INF");
    EXPECT_EQ(FormatReadable(-std::numeric_limits<double>::infinity(), notation, kPointSymbols),
              "-INF");
    EXPECT_EQ(FormatReadable(std::numeric_limits<double>::quiet_NaN(), notation, kPointSymbols),
              "NAN");
  }
}

TEST(ReadableNumber, ExtremesKeepFourDigits) {
  EXPECT_EQ(FormatReadable(1e-300, Notation::Scientific, kPointSymbols), "1.000e-300");
  EXPECT_EQ(FormatReadable(4.9406564584124654e-324, Notation::Scientific, kPointSymbols),
            "4.941e-324");
  EXPECT_EQ(FormatReadable(-1.7976931348623157e308, Notation::Scientific, kPointSymbols),
            "-1.798e+308");
  EXPECT_EQ(FormatReadable(1e-300, Notation::Fixed, kPointSymbols),
            "0." + std::string(299, '0') + "1000");
  EXPECT_EQ(FormatReadable(1.7976931348623157e308, Notation::Fixed, kPointSymbols).size(), 309u);
}

TEST(ReadableNumber, DependsOnNoCLocale) {
  const testing::ScopedCLocale german("de_DE.UTF-8");
  EXPECT_EQ(FormatReadable(1234.5678, Notation::Fixed, kPointSymbols), "1235");
  EXPECT_EQ(FormatReadable(0.5, Notation::Scientific, kPointSymbols), "5.000e-01");
  EXPECT_EQ(FormatCount(1234567, kPointSymbols), "1,234,567");
}

// A column is fixed while every value reads with at most three zeros after the point and five
// digits before it; one value beyond turns the whole column scientific.
TEST(ReadableNumber, ANotationPerColumn) {
  struct ColumnCase {
    std::vector<double> Values;
    Notation Expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const ColumnCase cases[] = {
      {{}, Notation::Fixed},
      {{0.0, -0.0}, Notation::Fixed},
      {{0.282937787518747, 0.0166826594724021, 1.22735475184924, 0.0329545603487082},
       Notation::Fixed},
      {{0.001, 99994.0, -0.002}, Notation::Fixed},
      // Rounds up to 0.001000: fixed; 99999.6 (and 99999) round up to 100000: scientific.
      {{0.00099996}, Notation::Fixed},
      {{99999.6}, Notation::Scientific},
      {{0.2829, 0.000999}, Notation::Scientific},
      {{0.2829, 1.2e-16}, Notation::Scientific},
      {{0.2829, 123456.0}, Notation::Scientific},
      {{0.2829, inf, std::numeric_limits<double>::quiet_NaN()}, Notation::Fixed},
  };
  for (const ColumnCase& c : cases) {
    EXPECT_EQ(ColumnNotation(c.Values), c.Expected) << ::testing::PrintToString(c.Values);
  }
  EXPECT_EQ(ValueNotation(0.5), Notation::Fixed);
  EXPECT_EQ(ValueNotation(5e-7), Notation::Scientific);
}

TEST(ReadableNumber, IntervalsAreWrittenAsIntervals) {
  // The Theory page's 95 % interval, bounds apart by "; " where the separator is a comma.
  EXPECT_EQ(FormatReadableInterval(0.0327640900517096, 0.0334654969888797, kPointSymbols),
            "[0.03276, 0.03347]");
  EXPECT_EQ(FormatReadableInterval(0.0327640900517096, 0.0334654969888797, kCommaSymbols),
            "[0,03276; 0,03347]");
  // One notation for both bounds.
  EXPECT_EQ(FormatReadableInterval(0, 3.7e-5, kPointSymbols), "[0, 3.700e-05]");
  EXPECT_EQ(FormatReadableInterval(0.0002, 0.5, kPointSymbols), "[2.000e-04, 5.000e-01]");
  EXPECT_EQ(FormatReadableInterval(0.0002, 0.5, Notation::Fixed, kPointSymbols),
            "[0.0002000, 0.5000]");
  // Bounds that read alike at four digits get as many more as they need to differ.
  EXPECT_EQ(FormatReadableInterval(0.0227501, 0.0227504, kPointSymbols), "[0.0227501, 0.0227504]");
  EXPECT_EQ(FormatReadableInterval(1.0, 1.0000000000000002, kPointSymbols),
            "[1.0000000000000000, 1.0000000000000002]");
  EXPECT_EQ(FormatReadableInterval(0.25, 0.25, kCommaSymbols), "[0,2500; 0,2500]");
}

TEST(ReadableNumber, CountsAreGroupedByThousands) {
  struct CountCase {
    std::int64_t Count;
    const char* Point;
  };
  const CountCase cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(FormatCount(c.Count, kPointSymbols), c.Point);
    std::string german = c.Point;
    for (char& ch : german) {
      if (ch == ',') ch = '.';
    }
    EXPECT_EQ(FormatCount(c.Count, kCommaSymbols), german);
  }
  // A separator of several bytes (French: a narrow no-break space), and none at all.
  EXPECT_EQ(FormatCount(1234567, {",", "\u202f"}), "1\u202f234\u202f567");
  EXPECT_EQ(FormatCount(1234567, {".", ""}), "1234567");
}

}  // namespace
}  // namespace trelvane
