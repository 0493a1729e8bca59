// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/safe_file_writer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvane {

// Appends `text` as one CSV field (RFC 4180): as it stands, or between double quotes with every
// quote doubled when it holds a comma, a quote, a carriage return or a line feed.
void AppendCsvField(std::string& out, std::string_view text);

// Appends a number in the shortest form that reads back to the same double (at most 17
// significant digits): '.' as the decimal separator and "e" before an exponent, whatever the C
// or C++ locale ("0.1", "-0", "1e+300", "5e-324"). Infinities and NaN give "inf", "-inf" and
// "nan", which strtod reads back.
void AppendCsvNumber(std::string& out, double value);

// The cells of one row as a table fills it, left to right, appended to `out` with commas between.
class CsvRow {
 public:
  explicit CsvRow(std::string& out) : out_(out) {}
  void AddNumber(double value);
  void AddInteger(std::int64_t value);
  void AddText(std::string_view text);
  void AddEmpty();
  std::size_t Cells() const { return cells_; }

 private:
  void Separate();

  std::string& out_;
  std::size_t cells_ = 0;
};

// A table produced row by row while it is written, so that no copy of its rows is ever held.
struct CsvTable {
  std::vector<std::string> Header;  // column names, UTF-8
  std::size_t RowCount = 0;
  // Adds the cells of row `row` (0 <= row < rowCount); cells left out at the end stay empty.
  std::function<void(std::size_t row, CsvRow& cells)> FillRow;
};

// Called with the number of rows written so far, after every 65,536 rows and after the last
// one; answering false cancels the write.
using CsvProgress = std::function<bool(std::size_t rowsWritten)>;

// Writes the header and every row of `table` to `target` as RFC 4180 CSV: fields separated by
// commas, each row ending in CR LF. Written in blocks of about 1 MiB as the rows are filled,
// through a SafeFileWriter: a failure or a cancel leaves no file behind and an existing target
// untouched, and a failure says why.
FileWriteResult WriteCsvFile(const std::filesystem::path& target, const CsvTable& table,
                             const CsvProgress& progress = {});

}  // namespace trelvane
