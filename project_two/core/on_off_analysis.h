// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pdf_grid.h"
#include "common/core/threshold_sweep.h"

#include <array>

namespace trelvane {

// The numeric part of Project #2's CalculateErrors: on-off pulses A (= Mean) and
// 0 in Gaussian noise of deviation Std, priors P1 (pulse 1) and P2 (pulse 0), one threshold G1.
struct OnOffAnalysis {
  PdfGrid Pdf0{}, Pdf1{};    // densities for pulse 0 (mean 0) and pulse 1 (mean Mean)
  double PE0Error = 0;       // area of Pdf0 over 1000+k..2000; 0 when k > 1000
  double PE1Error = 0;       // area of Pdf1 over 0..1000+k; 0 when k < -1000
  double Pe = 0;             // P2 * PE0Error + P1 * PE1Error
  double MaxDistrValue = 0;  // largest element of Pdf0
  int ThresholdStep = 0;     // k = G1 * 10 rounded to nearest, ties to even
};

// Fills `out` in place, bit for bit as the plain computation; allocates nothing.
// P1 and P2 are used as given (nothing checks that they add up to 1). Outside the callers' range
// |k| <= 1000 the areas are clipped to the grid: PE0Error is the whole Pdf0 area for k < -1000
// and PE1Error the whole Pdf1 area for k > 1000.
void AnalyseOnOff(double mean, double std, double g1, double p1, double p2, OnOffAnalysis& out);

// The two region-bar runs of Series5 in drawing order: green -1000..k from Pdf1, then red
// k..1000 from Pdf0 (the threshold point carries one bar of each). The green run is empty when
// k < -1000 and the red one when k > 1000; the other bound is clipped to the grid. The runs
// point into `analysis`.
std::array<RegionRun, 2> OnOffRegionRuns(const OnOffAnalysis& analysis);

// The steps of the "System" page's F(G1) sweep: G1 = -14.0, -13.9, ..., 30.0.
inline constexpr int kOnOffSweepFirstStep = -140;
inline constexpr int kOnOffSweepLastStep = 300;

// The F(G1) sweep without the window: for G1 = step / 10.0, step = firstStep..lastStep, the Pe of
// AnalyseOnOff(mean, std, G1, p1, p2) with exactly those inputs, so every value has the bits of
// the window's sweep. The densities are filled once for all thresholds, which makes it some 30
// times faster than an analysis per threshold.
ThresholdSweep SweepOnOff(double mean, double std, double p1, double p2,
                          int firstStep = kOnOffSweepFirstStep, int lastStep = kOnOffSweepLastStep);

}  // namespace trelvane
