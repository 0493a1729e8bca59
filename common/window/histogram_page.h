// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/chi_square.h"
#include "common/core/decision_histogram.h"
#include "common/core/receiver.h"
#include "common/ui/chart.h"
#include "common/ui/palette.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

namespace trelvane {

// The label of the page before any run.
inline const QString kNoHistogramText =
    QStringLiteral("No run yet: press \"Simulate\" on the Simulation page.");

// The "Histogram" page both exercise windows share: the decision values of the last "Simulate"
// run, per sent level, as densities over all pulses (count / (pulses x bin width), so that areas
// read as shares of pulses), drawn over the exact weighted densities of the run's settings with
// the thresholds and the error regions shaded as on the "System" page, and Pearson's chi-square
// of the counts against the exact law. The page shows what the window hands it; the test is its
// only computation.
class HistogramPage : public QWidget {
  Q_OBJECT

 public:
  // `width` is the page's; the chart is drawn in `palette`.
  HistogramPage(int width, const ChartPalette& palette);

  // Shows a run's histogram against the exact law of its settings, and the test's result.
  void ShowRun(DecisionHistogram histogram, HistogramTheory theory);
  // Back to the state before any run (a run that gave no histogram).
  void ShowNoRun();
  // Draws the chart in `palette`, keeping what it shows.
  void ApplyPalette(const ChartPalette& palette);

  // The histogram shown and its test; none before a run.
  const std::optional<DecisionHistogram>& Histogram() const { return histogram_; }
  const std::optional<PearsonTest>& Test() const { return test_; }

  Chart* HistogramChart = nullptr;              // empty before a run
  ChartSeries* RegionSeries = nullptr;          // error regions under the exact densities
  ChartSeries* LowerHistogramSeries = nullptr;  // the lower level's bins, as steps
  ChartSeries* UpperHistogramSeries = nullptr;  // the upper level's bins, as steps
  ChartSeries* LowerDensitySeries = nullptr;    // the exact weighted densities
  ChartSeries* UpperDensitySeries = nullptr;
  ChartSeries* ThresholdSeries = nullptr;
  QLabel* LabelNoRun = nullptr;      // kNoHistogramText, before a run
  QLabel* LabelChiSquare = nullptr;  // "chi-square = <value> , p = <value>", after one

 private:
  void Draw();
  QString Describe() const;

  const ChartPalette* palette_;
  std::optional<DecisionHistogram> histogram_;
  HistogramTheory theory_;
  std::optional<PearsonTest> test_;
};

// Pearson's test of a histogram against the laws of its levels: every cell of both levels (below,
// bins, above), neighbours merged until each expects at least 5, degrees of freedom = merged cells
// - 1. The law's probabilities are fixed before the run and add up to 1 over the cells, so only
// the total is shared; where the receiver fixes each level's count as well (Project #1's pulses
// alternate), one more constraint holds and the p-value is then a little conservative.
PearsonTest TestHistogram(const DecisionHistogram& histogram, const HistogramTheory& theory);

// "chi-square = <chi-square> , p = <p>" in the readable format (four significant digits, each
// number in the notation its magnitude calls for), "-" for a missing p: the page's label.
QString ChiSquareText(const PearsonTest& test);
// The same in the general number format (15 digits): the label's tooltip and its "Copy".
QString ChiSquareFullText(const PearsonTest& test);

}  // namespace trelvane
