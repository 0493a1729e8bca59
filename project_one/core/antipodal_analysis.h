// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pdf_grid.h"
#include "common/core/threshold_sweep.h"

#include <array>

namespace trelvane {

// The numeric part of Project #1's CalculateErrors: antipodal pulses +A/-A of
// amplitude Mean in Gaussian noise of deviation Std, thresholds +G1/-G1 with a send-again zone.
struct AntipodalAnalysis {
  // Densities of the received value for -A (mean -Mean) and +A (mean +Mean).
  PdfGrid PdfMinusA{}, PdfPlusA{};
  // Area of PdfPlusA over 0..1000, continued in the same accumulator with PdfMinusA 1001..2000.
  double OverlapArea = 0;
  // Direct wrong decision: area of PdfMinusA over 1000+k..2000; 0 when k > 1000.
  double PAError = 0;
  // Send-again request: area of PdfMinusA over 1000-k..1000+k; 0 when G1 == 0 or k < 0.
  double PQError = 0;
  // Wrong sign decision of the resent copy: area of PdfMinusA over 1000..2000.
  double PKError = 0;
  // Area of PdfMinusA over 0..2000 (the label shows 1 - GridArea).
  double GridArea = 0;
  double Pe = 0;             // PKError * PQError + PAError
  double MaxDistrValue = 0;  // largest element of PdfMinusA
  int ThresholdStep = 0;     // k = G1 * 10 rounded to nearest, ties to even
};

// Fills `out` in place for Mean, Std (> 0) and G1, bit for bit as the plain computation
// (every area its own ascending double accumulation of element / 10); allocates nothing.
// Outside the callers' range |k| <= 1000 ranges are clipped to the grid: PQError is then the
// whole-grid area for k > 1000, and PAError the whole-grid area for k < -1000 (0 for k > 1000).
void AnalyseAntipodal(double mean, double std, double g1, AntipodalAnalysis& out);

// The four region-bar runs of Series5 in drawing order: green -1000..-k and gray 1-k..0 from
// PdfPlusA, gray 1..k and red k+1..1000 from PdfMinusA. Runs are clipped to the grid, so for
// |k| > 1000 they stay on it; a run with fromStep > toStep adds nothing. The runs point into
// `analysis`.
std::array<RegionRun, 4> AntipodalRegionRuns(const AntipodalAnalysis& analysis);

// The steps of the "System" page's F(G1) sweep: G1 = 0.0, 0.1, ..., 30.0.
inline constexpr int kAntipodalSweepFirstStep = 0;
inline constexpr int kAntipodalSweepLastStep = 300;

// The F(G1) sweep without the window: for G1 = step / 10.0, step = firstStep..lastStep, the Pe of
// AnalyseAntipodal(mean, std, G1) with exactly those inputs, so every value has the bits of the
// window's sweep. The density is filled once for all thresholds, which makes it some 30 times
// faster than an analysis per threshold.
ThresholdSweep SweepAntipodal(double mean, double std, int firstStep = kAntipodalSweepFirstStep,
                              int lastStep = kAntipodalSweepLastStep);

}  // namespace trelvane
