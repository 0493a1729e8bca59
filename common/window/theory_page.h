// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/readable_number.h"
#include "common/core/receiver.h"
#include "common/core/threshold_sweep.h"
#include "common/core/wilson_interval.h"
#include "common/ui/chart.h"
#include "common/ui/palette.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trelvane {

// A "Simulate" run set against theory: its counts and the exact expectation for its own
// settings.
struct RunAgainstTheory {
  long long PulseCount = 0;
  long long TotalErrors = 0;
  double MeanError = 0;
  double ExpectedError = 0;
  // Project #1 only: the run's send-again ratio and its expectation.
  std::optional<double> SendAgainRatio;
  std::optional<double> ExpectedSendAgainRatio;
};

// The "Theory" page both exercise windows share: the table of grid and exact values, the chart
// "Pe against G1" with both curves and both best thresholds, the latest run set against theory,
// and the seed of the generations. The page shows what the window hands it and computes nothing
// itself.
class TheoryPage : public QWidget {
  Q_OBJECT

 public:
  // `quantities` names the table's rows, top to bottom; `width` is the page's.
  TheoryPage(const std::vector<QString>& quantities, int width);

  // Writes the table's numbers: row i from rows[i], in the readable format (four significant
  // digits, one notation per column); the last column is Grid - Exact where both are there. Each
  // cell also carries its exact number, for export and "Copy", and shows it in the general format
  // (15 digits) as its tooltip's first line, over its row's tip.
  void ShowRows(std::span<const TheoryRow> rows);

  // Draws F(G1) of the grid (`grid`) and the exact Pe at the same thresholds (`exact`) on a
  // logarithmic axis, leaving zeros out, and marks each best threshold that exists.
  void ShowCurves(const ThresholdSweep& grid, std::span<const double> exact,
                  const std::optional<ThresholdPe>& gridBest,
                  const std::optional<ThresholdPe>& exactBest);

  // Writes the labels of a run set against theory: the simulated ratio, its Wilson 95 %
  // interval, the expected ratio (these three readable in one notation), whether the interval
  // holds it, and (Project #1) the send-again ratios. Each label's tooltip and "Copy" give its
  // numbers in the general format.
  void ShowRun(const RunAgainstTheory& run);
  // The page's own chart drawn in `palette`, what it shows kept.
  void ApplyPalette(const ChartPalette& palette);

  // "Seed of the last generation = <seed>".
  void ShowSeed(std::uint64_t seed);

  // A tooltip for each row of the table, top to bottom (its formula and meaning): every cell of
  // the row shows it, also after ShowRows, a cell with a number below that number's every digit.
  void SetRowTips(std::vector<QString> tips);

  // A second chart beside "Pe against G1", which then takes the left half: for a window's own
  // picture of the theory.
  Chart* AddSecondChart(const char* name, const QString& title);

  QTableWidget* TheoryTable = nullptr;
  Chart* TheoryChart = nullptr;  // "Pe against G1"
  ChartSeries* GridPeSeries = nullptr;
  ChartSeries* ExactPeSeries = nullptr;
  ChartSeries* GridBestSeries = nullptr;
  ChartSeries* ExactBestSeries = nullptr;

  QGroupBox* GroupBoxRun = nullptr;  // "Simulation against theory"
  QLabel* LabelSimulatedError = nullptr;
  QLabel* LabelInterval = nullptr;
  QLabel* LabelExpectedError = nullptr;
  QLabel* LabelTheoryInside = nullptr;
  QLabel* LabelSendAgainRatio = nullptr;  // shown by Project #1 only

  QGroupBox* GroupBoxSeed = nullptr;  // "Seed"
  QLabel* LabelLastSeed = nullptr;
  QLineEdit* EditSeed = nullptr;
  QCheckBox* CheckBoxUseSeed = nullptr;

 private:
  void SetCell(int row, int column, std::optional<double> value, Notation notation);
  QString RowTip(int row) const;
  // A cell's tooltip: its number's every digit over its row's tip.
  QString CellTip(int row, int column) const;

  std::vector<QString> rowTips_;
};

}  // namespace trelvane
