// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV writing: field quoting, numbers that read back exactly in any locale, the file layout,
// progress and cancelling.
#include "common/core/csv_writer.h"
#include "scoped_c_locale.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using testing::Entries;
using testing::ReadAll;
using testing::ScopedCLocale;
using testing::TempFolder;
using testing::WriteText;

// Field and number tests append to a string and compare the text; file tests fill a CsvTable,
// write it to a temporary folder and read back both the bytes and the folder's entries. The same
// doubles are written before and under a comma locale, so the texts can be compared and then
// parsed. A table supplies its rows through a callback, and the progress callback's return value
// decides whether writing goes on.
struct FieldCase {
  const char* Text;
  const char* Field;
};

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  // A quote inside a field is doubled and the field then wrapped, so a lone quote becomes four
  // characters. A semicolon stays bare because the comma separates fields. The last literal is
  // split before the e, since the hex escape would otherwise take that letter as another digit.
  const FieldCase cases[] = {
      {"", ""},
      {"G1", "G1"},
      {"F(G1)", "F(G1)"},
      {"P . D . F 1 x", "P . D . F 1 x"},
      {" leading and trailing ", " leading and trailing "},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\ronly", "\"cr\ronly\""},
      {"crlf\r\n", "\"crlf\r\n\""},
      {"semi;colon", "semi;colon"},
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       "Gr\xC3\xB6\xC3\x9F"
       "e"},  // UTF-8 passes unchanged
  };
  for (const FieldCase& c : cases) {
    // Starting from x shows that the field is appended and the earlier text kept.
    std::string out = "x";
    AppendCsvField(out, c.Text);
    EXPECT_EQ(out, std::string("x") + c.Field) << c.Text;
  }
}

// Values that a decimal text loses easily: the extremes, subnormals, negative zero, numbers
// needing all 17 digits, and integers beyond 2^53.
std::vector<double> HardValues() {
  // Later checks pick values by position (1, 2, 6, 7 and 13), so new ones belong at the end.
  // 9007199254740993 is 2^53 + 1, which no double holds: the literal itself rounds to
  // 9007199254740992.
  return {0.0,
          -0.0,
          0.1,
          -0.1,
          1.0 / 3.0,
          2.0 / 3.0,
          0.1 + 0.2,
          1e308,
          -1e308,
          std::numeric_limits<double>::max(),
          std::numeric_limits<double>::lowest(),
          -1e-300,
          std::numeric_limits<double>::min(),
          std::numeric_limits<double>::denorm_min(),
          -std::numeric_limits<double>::denorm_min(),
          2.2250738585072009e-308,  // the largest subnormal
          1.2345678901234567e-310,
          9007199254740993.0,
          123456789012345678.0,
          5e-324,
          1e22,
          1e23,
          3.141592653589793,
          0.28293778751874735,
          -1.7976931348623157e+300,
          1234567.0,
          1e-5,
          100.0};
}

// Comparing bits tells -0.0 from 0.0, which == calls equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::vector<std::string> Written(const std::vector<double>& values) {
  std::vector<std::string> texts;
  for (const double value : values) {
    std::string text;
    AppendCsvNumber(text, value);
    texts.push_back(text);
  }
  return texts;
}

TEST(CsvNumber, ReadsBackBitForBitAndIgnoresTheLocale) {
  const std::vector<double> values = HardValues();
  const std::vector<std::string> inC = Written(values);
  std::vector<std::string> inComma;
  {
    // The block ends the comma locale before the strtod calls below, which would otherwise stop at
    // the point in 0.1.
    ScopedCLocale comma("de_DE.UTF-8");
    // Without this stop a missing locale would compare two runs in the same locale and prove
    // nothing.
    ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh)";
    // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs while the locale is read
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    inComma = Written(values);
  }
  EXPECT_EQ(inComma, inC);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string& text = inC[i];
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    // The longest form is a sign, 17 digits, a point and an exponent such as e+308: 1 + 17 + 1 + 5
    // = 24.
    EXPECT_LE(text.size(), 24u) << text;
    // from_chars leaves its output alone on failure, so starting at 1 keeps a failed parse from
    // passing as 0.0.
    double parsed = 1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(Bits(parsed), Bits(values[i])) << text;
    char* end = nullptr;
    EXPECT_EQ(Bits(std::strtod(text.c_str(), &end)), Bits(values[i])) << text;
    EXPECT_EQ(*end, '\0') << text;
  }
  // The shortest form: no digits beyond what identifies the double.
  EXPECT_EQ(inC[2], "0.1");
  EXPECT_EQ(inC[1], "-0");
  EXPECT_EQ(inC[6], "0.30000000000000004");
  EXPECT_EQ(inC[7], "1e+308");
  // One digit is enough: no other double lies nearer to 5e-324 than the smallest subnormal, about
  // 4.94e-324.
  EXPECT_EQ(inC[13], "5e-324");
}

TEST(CsvNumber, NonFiniteValuesReadBackThroughStrtod) {
  const double values[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (const double value : values) {
    std::string text;
    AppendCsvNumber(text, value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
  // NaN differs from itself, so it cannot join the loop's equality check and needs isnan.
  std::string nan;
  AppendCsvNumber(nan, std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(std::strtod(nan.c_str(), nullptr))) << nan;
}

TEST(CsvFile, HeaderRowsAndCrLfLineEnds) {
  TempFolder folder;
  CsvTable table;
  table.Header = {"x", "y, the value", "note"};
  table.RowCount = 3;
  table.FillRow = [](std::size_t row, CsvRow& cells) {
    cells.AddInteger(static_cast<std::int64_t>(row) * 1000000);
    if (row == 1) {
      // The empty cell holds the second column's place; without it the note would move under the
      // wrong header.
      cells.AddEmpty();
      cells.AddText("said \"no\"");
      return;
    }
    cells.AddNumber(0.1 * static_cast<double>(row + 1));
    // the third cell is left out: written empty
  };
  const auto target = folder.Path() / "table.csv";
  const FileWriteResult result = WriteCsvFile(target, table);
  ASSERT_TRUE(result.Written()) << result.Error;
  EXPECT_EQ(ReadAll(target),
            "x,\"y, the value\",note\r\n"
            "0,0.1,\r\n"
            "1000000,,\"said \"\"no\"\"\"\r\n"
            "2000000,0.30000000000000004,\r\n");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"table.csv"});
}

TEST(CsvFile, ProgressCountsRowsAndCancelLeavesTheOldFile) {
  TempFolder folder;
  const auto target = folder.Path() / "big.csv";
  WriteText(target, "old content");
  CsvTable table;
  table.Header = {"index", "value"};
  table.RowCount = 200000;
  table.FillRow = [](std::size_t row, CsvRow& cells) {
    cells.AddInteger(static_cast<std::int64_t>(row));
    cells.AddNumber(std::sqrt(static_cast<double>(row)));
  };

  std::vector<std::size_t> seen;
  FileWriteResult result = WriteCsvFile(target, table, [&](std::size_t rows) {
    seen.push_back(rows);
    return true;
  });
  ASSERT_TRUE(result.Written()) << result.Error;
  // Reports come after each 65536 rows and once at the end: 3 * 65536 = 196608, then the remaining
  // 3392 rows give 200000.
  EXPECT_EQ(seen, (std::vector<std::size_t>{65536, 131072, 196608, 200000}));
  const std::string content = ReadAll(target);
  EXPECT_EQ(content.substr(content.size() - 27), "199999,447.21247746457163\r\n");

  // The first write replaced the file, so the old text is put back for the cancelled run to
  // preserve.
  WriteText(target, "old content");
  seen.clear();
  result = WriteCsvFile(target, table, [&](std::size_t rows) {
    seen.push_back(rows);
    // True at 65536 and false at 131072, so the second report is the last.
    return rows < 131072;
  });
  EXPECT_EQ(result.Status, FileWriteResult::Status::kCancelled);
  EXPECT_TRUE(result.Error.empty());
  EXPECT_EQ(seen, (std::vector<std::size_t>{65536, 131072}));
  EXPECT_EQ(ReadAll(target), "old content");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"big.csv"});
}

}  // namespace
}  // namespace trelvane
