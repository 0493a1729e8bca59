// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/csv_writer.h"

#include <charconv>

namespace trelvane {

namespace {

// Builds CSV text in memory and streams it to a file. WriteCsvFile lays one CsvRow after another
// over a single shared block, the table's FillRow appends cells through it, and the block goes to
// a SafeFileWriter each time it reaches its limit. The writer is committed only after the last
// block, so failing or cancelling returns before that step.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kProgressRows = std::size_t{1} << 16;

// Room for the longest number: a double takes at most 24 characters
// ("-2.2250738585072014e-308"), a 64-bit integer 20.
constexpr std::size_t kLongestNumber = 32;

// Converts straight into the output, which the writer has reserved room for: no copy.
template <class Number>
void AppendChars(std::string& out, Number value) {
  const std::size_t start = out.size();
  out.resize(start + kLongestNumber);
  const auto result = std::to_chars(out.data() + start, out.data() + out.size(), value);
  // to_chars returns the end of what it wrote, so the spare room is cut off again: 0.1 keeps 3 of
  // the 32 characters.
  out.resize(static_cast<std::size_t>(result.ptr - out.data()));
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(text);
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendCsvNumber(std::string& out, double value) { AppendChars(out, value); }

void CsvRow::Separate() {
  // Counts the cell as it separates, so the first gets no comma; an empty cell is this step alone.
  if (cells_++ > 0) out_ += ',';
}

void CsvRow::AddNumber(double value) {
  Separate();
  AppendCsvNumber(out_, value);
}

void CsvRow::AddInteger(std::int64_t value) {
  Separate();
  AppendChars(out_, value);
}

void CsvRow::AddText(std::string_view text) {
  Separate();
  AppendCsvField(out_, text);
}

void CsvRow::AddEmpty() { Separate(); }

FileWriteResult WriteCsvFile(const std::filesystem::path& target, const CsvTable& table,
                             const CsvProgress& progress) {
  SafeFileWriter writer(target);
  const auto failed = [&] {
    return FileWriteResult{FileWriteResult::Status::kFailed, writer.Error()};
  };
  if (!writer.Ok()) return failed();

  std::string block;
  // The size is checked only after a whole row, so a block can pass the limit; the slack spares a
  // reallocation for rows that fit it.
  block.reserve(kBlockBytes + 4096);
  {
    CsvRow header(block);
    for (const std::string& name : table.Header) header.AddText(name);
    block += "\r\n";
  }
  const std::size_t columns = table.Header.size();
  for (std::size_t row = 0; row < table.RowCount; ++row) {
    CsvRow cells(block);
    // Short rows are padded to the header's width below, but extra cells are not cut.
    table.FillRow(row, cells);
    while (cells.Cells() < columns) cells.AddEmpty();
    block += "\r\n";
    if (block.size() >= kBlockBytes) {
      if (!writer.Write(block)) return failed();
      block.clear();
    }
    const std::size_t written = row + 1;
    // The last row reports even off a multiple: 100,000 rows report at 65,536 and at 100,000. A
    // table without rows never reports.
    if (progress && (written % kProgressRows == 0 || written == table.RowCount) &&
        !progress(written)) {
      writer.Discard();
      return {FileWriteResult::Status::kCancelled, {}};
    }
  }
  // Writes what is left below the limit, which for a table without rows is the header.
  if (!writer.Write(block) || !writer.Commit()) return failed();
  return {};
}

}  // namespace trelvane
