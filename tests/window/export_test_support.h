// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers of the export tests: answering the save dialog, and reading back what was written.

#include "common/ui/chart.h"
#include "common/ui/file_dialog.h"
#include "common/ui/png_size.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trelvane::testing {

// Answers every save dialog with one file name and records what each one asked; a PNG's size
// dialog is answered with the size given (the on-screen size unless told), or cancelled.
class SaveFileAnswer {
 public:
  struct Question {
    QString Caption;
    QString Filter;
    QString SuggestedName;
  };

  explicit SaveFileAnswer(const std::filesystem::path& answer,
                          std::optional<PngSizeChoice> pngSize = PngSizeChoice{})
      : answer_(QString::fromStdString(answer.string())), pngSize_(pngSize) {
    SetSaveFileNameAnswerForTesting(
        [this](const QString& caption, const QString& filter, const QString& suggested) {
          questions_.push_back({caption, filter, suggested});
          return answer_;
        });
    SetPngSizeAnswerForTesting([this](QSize onScreen) {
      pngSizesAsked_.push_back(onScreen);
      return pngSize_;
    });
  }
  ~SaveFileAnswer() {
    SetSaveFileNameAnswerForTesting({});
    SetPngSizeAnswerForTesting({});
  }
  SaveFileAnswer(const SaveFileAnswer&) = delete;
  SaveFileAnswer& operator=(const SaveFileAnswer&) = delete;

  const std::vector<Question>& Questions() const { return questions_; }
  // The on-screen size each PNG size dialog was asked for.
  const std::vector<QSize>& PngSizesAsked() const { return pngSizesAsked_; }

 private:
  QString answer_;
  std::optional<PngSizeChoice> pngSize_;
  std::vector<Question> questions_;
  std::vector<QSize> pngSizesAsked_;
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
// fields; a malformed file fails the test and stops. Answers the number of rows read. Fields
// are cut out with the C library's searches, so that millions of rows read quickly even in a
// sanitizer build.
inline std::size_t ForEachCsvRow(
    const std::filesystem::path& file,
    const std::function<void(std::size_t, const std::vector<std::string>&)>& row) {
  const std::string content = ReadAll(file);
  const char* at = content.c_str();  // NUL-terminated: strpbrk and strchr stop at the end
  const char* const end = at + content.size();
  std::vector<std::string> fields;
  std::size_t rows = 0;
  while (at < end) {
    std::size_t used = 0;
    for (;;) {
      if (used == fields.size()) fields.emplace_back();
      std::string& field = fields[used++];
      field.clear();
      if (*at == '"') {
        for (++at;;) {
          const char* quote = std::strchr(at, '"');
          if (quote == nullptr) {
            ADD_FAILURE() << "row " << rows << " ends inside a quoted field";
            return rows;
          }
          field.append(at, quote);
          at = quote + 1;
          if (*at != '"') break;
          field += '"';
          ++at;
        }
      } else {
        const char* stop = std::strpbrk(at, ",\r\n\"");
        if (stop == nullptr) stop = end;
        field.assign(at, stop);
        at = stop;
      }
      if (*at == ',') {
        ++at;
        continue;
      }
      if (at[0] == '\r' && at[1] == '\n') {
        at += 2;
        break;
      }
      ADD_FAILURE() << "row " << rows << ": a field is followed by neither a comma nor CR LF";
      return rows;
    }
    fields.resize(used);
    row(rows++, fields);
  }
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
  const std::vector<const ChartSeries*> pointSeries = chart.PointSeriesList();
  const std::vector<const SampleSeries*> sampleSeries = chart.SampleSeriesList();
  std::size_t rowCount = 0;
  // Whether each point series has interval and colour columns, as the header (checked whole)
  // says, and where its columns start.
  std::vector<bool> intervals, colours;
  std::vector<std::size_t> starts;
  std::size_t column = 0;
  for (const ChartSeries* series : pointSeries) {
    rowCount = std::max(rowCount, static_cast<std::size_t>(series->Count()));
    const std::string name = series->Name().toStdString();
    starts.push_back(column);
    intervals.push_back(column + 3 < header.size() && header[column + 2] == name + " low" &&
                        header[column + 3] == name + " high");
    column += intervals.back() ? 4 : 2;
    colours.push_back(column < header.size() && header[column] == name + " colour");
    column += colours.back() ? 1 : 0;
  }
  for (const SampleSeries* series : sampleSeries) {
    rowCount = std::max(rowCount, static_cast<std::size_t>(series->Count()));
  }
  std::size_t mismatches = 0;
  std::string first;
  const auto expectCell = [&](const std::string& text, const std::string& expected,
                              std::size_t row) {
    if (text == expected) return;
    if (mismatches++ == 0) {
      first = "row " + std::to_string(row) + ": '" + text + "' for '" + expected + "'";
    }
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
        std::size_t at = 0;
        for (std::size_t s = 0; s < pointSeries.size(); ++s) {
          const ChartSeries& series = *pointSeries[s];
          const std::size_t end = s + 1 < starts.size() ? starts[s + 1] : column;
          if (i < static_cast<std::size_t>(series.Count())) {
            const ChartPoint& point = series.Points()[i];
            expectNumber(fields[at], point.X, row);
            expectNumber(fields[at + 1], point.Y, row);
            if (intervals[s]) {
              expectNumber(fields[at + 2], series.Intervals()[i].Low, row);
              expectNumber(fields[at + 3], series.Intervals()[i].High, row);
            }
            if (colours[s]) {
              expectCell(fields[end - 1], QColor(point.Colour).name().toStdString(), row);
            }
          } else {
            for (std::size_t f = at; f < end; ++f) expectCell(fields[f], "", row);
          }
          at = end;
        }
        for (const SampleSeries* series : sampleSeries) {
          if (i < static_cast<std::size_t>(series->Count())) {
            expectCell(fields[at], std::to_string(i), row);
            expectNumber(fields[at + 1], series->Value(i), row);
          } else {
            expectCell(fields[at] + fields[at + 1], "", row);
          }
          at += 2;
        }
      });
  EXPECT_EQ(rows, rowCount + 1);
  EXPECT_EQ(mismatches, 0u) << first;
}

}  // namespace trelvane::testing
