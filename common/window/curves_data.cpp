// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/curves_data.h"

#include "common/core/snr_curve.h"

#include <algorithm>
#include <string>
#include <utility>

namespace trelvane {

namespace {

// Turns the chart's line series and the estimates of the runs into one CSV table, gathered column
// by column and written row by row. CurvesCsvTable adds a header for each column in the same order
// as the column itself, with AddEstimates and Methods supplying those of a run; the two lists are
// matched by position alone. The row filler then picks the form of each cell: empty, words,
// integer or number. It owns the columns, so the table refers to neither the series nor the runs
// it was made from.
struct Column {
  std::vector<double> Values;
  bool Whole = false;              // counts, written as integers
  std::vector<bool> Missing;       // cells left empty, where given
  std::vector<std::string> Texts;  // a column of words instead of numbers, where not empty
};

// Adds five columns for Pe and four for the send-again requests: the pulses come only with Pe, so
// that a second call for the same run does not repeat them.
void AddEstimates(const std::string& name, const CurvePoints& points, bool sendAgain,
                  std::vector<std::string>& header, std::vector<Column>& columns) {
  Column count{{}, true, {}, {}};
  Column ratio;
  Column low;
  Column high;
  for (const CurvePointEstimate& estimate : points.Estimates) {
    const MonteCarloCounts& counts = estimate.Counts;
    const std::int64_t events = sendAgain ? counts.SendAgainRequests : counts.Errors;
    // A point without a send-again estimate takes a default RatioPoint instead of being skipped,
    // which would move the later rows away from their x.
    const RatioPoint point = sendAgain ? estimate.SendAgain.value_or(RatioPoint{}) : estimate.Error;
    count.Values.push_back(static_cast<double>(events));
    count.Missing.push_back(estimate.Method == PointMethod::Importance);
    ratio.Values.push_back(point.Ratio);
    low.Values.push_back(point.Interval.Low);
    high.Values.push_back(point.Interval.High);
  }
  const std::string what = sendAgain ? " send-again" : " Pe";
  header.push_back(name + (sendAgain ? " send-again requests" : " errors"));
  if (!sendAgain) {
    Column pulses{{}, true, {}, {}};
    for (const CurvePointEstimate& estimate : points.Estimates) {
      pulses.Values.push_back(static_cast<double>(estimate.Pulses));
    }
    columns.push_back(std::move(count));
    header.push_back(name + " pulses");
    columns.push_back(std::move(pulses));
  } else {
    columns.push_back(std::move(count));
  }
  header.push_back(name + (sendAgain ? " send-again ratio" : " Pe"));
  columns.push_back(std::move(ratio));
  header.push_back(name + what + " low");
  columns.push_back(std::move(low));
  header.push_back(name + what + " high");
  columns.push_back(std::move(high));
}

// How each point was obtained, in words.
Column Methods(const CurvePoints& points) {
  Column methods;
  for (const CurvePointEstimate& estimate : points.Estimates) {
    std::string method = estimate.Method == PointMethod::Plain ? "plain" : "importance";
    if (estimate.Error.UpperBound) method += ", upper bound";
    // This zero only gives the column its length, which the row count and the end of the column
    // are taken from; the cell shows the text.
    methods.Values.push_back(0);
    methods.Texts.push_back(std::move(method));
  }
  return methods;
}

}  // namespace

CsvTable CurvesCsvTable(const std::vector<const ChartSeries*>& lines,
                        const std::vector<NamedCurvePoints>& runs, bool sendAgain,
                        const QString& xTitle) {
  CsvTable table;
  std::vector<Column> columns;
  for (const ChartSeries* line : lines) {
    const std::string name = line->Name().toStdString();
    Column x;
    Column y;
    for (const ChartPoint& point : line->Points()) {
      x.Values.push_back(point.X);
      y.Values.push_back(point.Y);
    }
    table.Header.push_back(name + " x");
    columns.push_back(std::move(x));
    table.Header.push_back(name + " y");
    columns.push_back(std::move(y));
  }
  for (const NamedCurvePoints& run : runs) {
    const std::string name = run.Name.toStdString();
    table.Header.push_back(name + " " + xTitle.toStdString());
    columns.push_back({run.Points->X, false, {}, {}});
    AddEstimates(name, *run.Points, false, table.Header, columns);
    if (sendAgain) AddEstimates(name, *run.Points, true, table.Header, columns);
    table.Header.push_back(name + " method");
    columns.push_back(Methods(*run.Points));
  }
  // The longest column decides: a line of 21 points beside a run of 5 gives 21 rows, and the run's
  // cells are empty from row index 5 on.
  for (const Column& column : columns) {
    table.RowCount = std::max(table.RowCount, column.Values.size());
  }
  table.FillRow = [columns = std::move(columns)](std::size_t row, CsvRow& cells) {
    for (const Column& column : columns) {
      // The length is tested first, so the indexing below stays in range. Missing may be shorter
      // than the column: a row it does not reach is not missing.
      if (row >= column.Values.size() || (row < column.Missing.size() && column.Missing[row])) {
        cells.AddEmpty();
      } else if (!column.Texts.empty()) {
        cells.AddText(column.Texts[row]);
      } else if (column.Whole) {
        cells.AddInteger(static_cast<std::int64_t>(column.Values[row]));
      } else {
        cells.AddNumber(column.Values[row]);
      }
    }
  };
  return table;
}

}  // namespace trelvane
