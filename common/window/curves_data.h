// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/csv_writer.h"
#include "common/core/curve_point_estimate.h"
#include "common/ui/chart_series.h"

#include <QString>

#include <vector>

namespace trelvane {

// The points of a run: the x of each (its SNR in dB, or its L against Samples/Pulse) and what it
// found there.
struct CurvePoints {
  std::vector<double> X;
  std::vector<CurvePointEstimate> Estimates;
};

// A run's points as the Curves chart's data name them.
struct NamedCurvePoints {
  QString Name;
  const CurvePoints* Points = nullptr;
};

// The Curves chart's data: each line series as "<name> x" and "<name> y" (as ChartCsvTable
// writes them), then every point of each run, also those without errors that the logarithmic
// axis cannot draw: "<name> <xTitle>" (the x of each point), "<name> errors" (empty for an
// importance-sampled point, which weighs its errors instead of counting them), "<name> pulses",
// "<name> Pe" and its 95 % interval "<name> Pe low" and "<name> Pe high" (for a point without
// errors its upper bound, with the interval from 0 to it), and with `sendAgain` the same four of
// the send-again requests ("<name> send-again requests", "... ratio", "... low", "... high"), and
// last "<name> method": "plain", "importance" or, for a point without errors, "plain, upper
// bound". Columns shorter than the longest end in empty cells. The points are copied when the
// table is made.
CsvTable CurvesCsvTable(const std::vector<const ChartSeries*>& lines,
                        const std::vector<NamedCurvePoints>& runs, bool sendAgain,
                        const QString& xTitle = QStringLiteral("SNR (dB)"));

}  // namespace trelvane
