#pragma once

// Helpers of the export tests: answering the save dialog, and reading back what was written.

#include "common/ui/chart.h"
#include "common/ui/file_dialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trelvane::testing {

// Answers every save dialog with one file name and records what each one asked.
class SaveFileAnswer {
 public:
  struct Question {
    QString caption;
    QString filter;
    QString suggestedName;
  };

  explicit SaveFileAnswer(const std::filesystem::path& answer)
      : answer_(QString::fromStdString(answer.string())) {
    SetSaveFileNameAnswerForTesting(
        [this](const QString& caption, const QString& filter, const QString& suggested) {
          questions_.push_back({caption, filter, suggested});
          return answer_;
        });
  }
  ~SaveFileAnswer() { SetSaveFileNameAnswerForTesting({}); }
  SaveFileAnswer(const SaveFileAnswer&) = delete;
  SaveFileAnswer& operator=(const SaveFileAnswer&) = delete;

  const std::vector<Question>& Questions() const { return questions_; }

 private:
  QString answer_;
  std::vector<Question> questions_;
};

// The context-menu action of `widget` captioned `text`, or nullptr.
inline QAction* MenuAction(const QWidget& widget, const char* text) {
  for (QAction* action : widget.actions()) {
    if (action->text() == QLatin1String(text)) return action;
  }
  return nullptr;
}

// Reads an RFC 4180 file row by row: every row must end in CR LF, quoted fields may hold commas,
// doubled quotes and line breaks. Calls `row` with the row's number (the header is 0) and its
// fields; a malformed file fails the test and stops. Answers the number of rows read.
inline std::size_t ForEachCsvRow(
    const std::filesystem::path& file,
    const std::function<void(std::size_t, const std::vector<std::string>&)>& row) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << file;
  std::vector<std::string> fields;
  std::string field;
  std::size_t rows = 0;
  std::string line;
  bool quoted = false;
  while (std::getline(in, line, '\n')) {
    if (line.empty() || line.back() != '\r') {
      ADD_FAILURE() << "row " << rows << " does not end in CR LF";
      return rows;
    }
    line.pop_back();
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        if (c != '"') {
          field += c;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else if (c == '"' && field.empty()) {
        quoted = true;
      } else if (c == ',') {
        fields.push_back(std::move(field));
        field.clear();
      } else {
        field += c;
      }
    }
    if (quoted) {  // a line break inside a quoted field
      field += "\r\n";
      continue;
    }
    fields.push_back(std::move(field));
    field.clear();
    row(rows++, fields);
    fields.clear();
  }
  EXPECT_FALSE(quoted) << "the file ends inside a quoted field";
  return rows;
}

inline std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  ForEachCsvRow(
      file, [&](std::size_t, const std::vector<std::string>& fields) { rows.push_back(fields); });
  return rows;
}

// The double a CSV number stands for, read without any locale; nullopt unless the whole text
// is one number.
inline std::optional<double> CsvNumber(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Compares a chart's CSV file with its series, cell by cell, numbers bit for bit. Counts the
// mismatches and reports the first, so that a large series fails with one readable line.
inline void ExpectCsvHoldsChart(const std::filesystem::path& file, const Chart& chart,
                                const std::vector<std::string>& header) {
  std::size_t rowCount = 0;
  for (const ChartSeries* series : chart.PointSeriesList()) {
    rowCount = std::max(rowCount, static_cast<std::size_t>(series->Count()));
  }
  for (const SampleSeries* series : chart.SampleSeriesList()) {
    rowCount = std::max(rowCount, static_cast<std::size_t>(series->Count()));
  }
  std::size_t mismatches = 0;
  std::string first;
  const auto expectCell = [&](const std::string& text, const std::string& expected,
                              std::size_t row) {
    if (text == expected) return;
    if (mismatches++ == 0)
      first = "row " + std::to_string(row) + ": '" + text + "' for '" + expected + "'";
  };
  const auto expectNumber = [&](const std::string& text, double expected, std::size_t row) {
    const std::optional<double> number = CsvNumber(text);
    if (number && Bits(*number) == Bits(expected)) return;
    if (mismatches++ == 0) first = "row " + std::to_string(row) + ": '" + text + "'";
  };
  const std::size_t rows =
      ForEachCsvRow(file, [&](std::size_t row, const std::vector<std::string>& fields) {
        if (row == 0) {
          EXPECT_EQ(fields, header);
          return;
        }
        if (fields.size() != header.size()) {
          if (mismatches++ == 0) first = "row " + std::to_string(row) + " has another width";
          return;
        }
        const std::size_t i = row - 1;
        std::size_t column = 0;
        for (const ChartSeries* series : chart.PointSeriesList()) {
          const bool colours = header[column + 2 < header.size() ? column + 2 : 0] ==
                               series->Name().toStdString() + " colour";
          if (i < static_cast<std::size_t>(series->Count())) {
            const ChartPoint& point = series->Points()[i];
            expectNumber(fields[column], point.x, row);
            expectNumber(fields[column + 1], point.y, row);
            if (colours)
              expectCell(fields[column + 2], QColor(point.colour).name().toStdString(), row);
          } else {
            expectCell(fields[column] + fields[column + 1] + (colours ? fields[column + 2] : ""),
                       "", row);
          }
          column += colours ? 3 : 2;
        }
        for (const SampleSeries* series : chart.SampleSeriesList()) {
          if (i < static_cast<std::size_t>(series->Count())) {
            expectCell(fields[column], std::to_string(i), row);
            expectNumber(fields[column + 1], series->Value(i), row);
          } else {
            expectCell(fields[column] + fields[column + 1], "", row);
          }
          column += 2;
        }
      });
  EXPECT_EQ(rows, rowCount + 1);
  EXPECT_EQ(mismatches, 0u) << first;
}

}  // namespace trelvane::testing
