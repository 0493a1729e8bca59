// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_one/core/antipodal_analysis.h"

namespace trelvane {

namespace {

constexpr IndexRange kEmpty{kGridSize, -1};

// The grid range reflected about the centre: where PdfPlusA[i] == PdfMinusA[2000 - i] lives.
IndexRange Mirror(IndexRange range) {
  return IndexRange{kGridSize - 1 - range.Last, kGridSize - 1 - range.First};
}

// The index ranges of PdfMinusA that PKError, PAError and PQError add up for threshold g1 of
// step k, clipped to the grid and to the range outside which the grid holds only +0 (skipping
// those additions changes no bit).
struct ErrorRanges {
  IndexRange PKRange, PARange, PQRange;
};

ErrorRanges ErrorRangesOf(double g1, int k, IndexRange support) {
  return ErrorRanges{
      Intersect(IndexRange{kGridCentre, kGridSize - 1}, support),
      k > kGridLastStep ? kEmpty : Intersect(IndexRange{kGridCentre + k, kGridSize - 1}, support),
      (g1 == 0.0 || k < 0) ? kEmpty
                           : Intersect(IndexRange{kGridCentre - k, kGridCentre + k}, support)};
}

// An area as the analysis accumulates it: from 0, each tenth of the range in ascending order.
double AscendingSum(const PdfGrid& tenths, IndexRange range) {
  double sum = 0.0;
  for (int i = range.First; i <= range.Last; ++i) sum += tenths[i];
  return sum;
}

}  // namespace

void AnalyseAntipodal(double mean, double std, double g1, AntipodalAnalysis& out) {
  PdfGrid& minusA = out.PdfMinusA;
  PdfGrid& plusA = out.PdfPlusA;

  // (x + Mean)^2 and (-x - Mean)^2 are equal bit for bit, so PdfPlusA is PdfMinusA reversed:
  // one set of exponentials serves both grids.
  const IndexRange support = FillNormalDensityReportingSupport(minusA, -mean, std);
  for (int i = 0; i < kGridSize; ++i) plusA[i] = minusA[kGridSize - 1 - i];

  const int k = ThresholdStep(g1);
  out.ThresholdStep = k;

  const auto [kRange, aRange, qRange] = ErrorRangesOf(g1, k, support);
  // OverlapArea runs over PdfPlusA up to the centre, then over PdfMinusA past it; the first
  // part ends before the second begins, so one ascending pass keeps its order.
  const IndexRange overlapPlus = Intersect(IndexRange{0, kGridCentre}, Mirror(support));
  const IndexRange overlapMinus = Intersect(IndexRange{kGridCentre + 1, kGridSize - 1}, support);

  // Each element's tenth, divided once: PdfPlusA[i] / 10 is the tenth of PdfMinusA[2000 - i].
  PdfGrid tenths;  // only the support is written and read
  FillTenths(minusA, support, tenths);

  double overlap = 0.0, aError = 0.0, qError = 0.0, kError = 0.0, gridArea = 0.0;
  // One pass, so that the independent accumulations overlap in time; each still adds its own
  // elements in ascending order.
  const int first = support.First < overlapPlus.First ? support.First : overlapPlus.First;
  const int last = support.Last > overlapPlus.Last ? support.Last : overlapPlus.Last;
  for (int i = first; i <= last; ++i) {
    if (Contains(overlapPlus, i)) overlap += tenths[kGridSize - 1 - i];
    if (!Contains(support, i)) continue;
    const double tenth = tenths[i];
    gridArea += tenth;
    if (Contains(kRange, i)) kError += tenth;
    if (Contains(aRange, i)) aError += tenth;
    if (Contains(qRange, i)) qError += tenth;
    if (Contains(overlapMinus, i)) overlap += tenth;
  }

  out.OverlapArea = overlap;
  out.PAError = aError;
  out.PQError = qError;
  out.PKError = kError;
  out.GridArea = gridArea;
  out.Pe = kError * qError + aError;
  out.MaxDistrValue = GridMaximum(minusA, support);
}

std::array<RegionRun, 4> AntipodalRegionRuns(const AntipodalAnalysis& analysis) {
  const int k = analysis.ThresholdStep;
  // Clipping keeps every non-empty run on the grid when |k| > 1000; empty runs stay empty.
  auto run = [](int from, int to, const PdfGrid& source, RegionKind kind) {
    return RegionRun{from < -kGridLastStep ? -kGridLastStep : from,
                     to > kGridLastStep ? kGridLastStep : to, &source, kind};
  };
  return {run(-kGridLastStep, -k, analysis.PdfPlusA, RegionKind::UpperPulseError),
          run(1 - k, 0, analysis.PdfPlusA, RegionKind::SendAgainZone),
          run(1, k, analysis.PdfMinusA, RegionKind::SendAgainZone),
          run(k + 1, kGridLastStep, analysis.PdfMinusA, RegionKind::LowerPulseError)};
}

ThresholdSweep SweepAntipodal(double mean, double std, int firstStep, int lastStep) {
  // The density does not depend on G1: filled and divided once, it serves every threshold, and
  // each area is still its own ascending accumulation over the ranges AnalyseAntipodal uses.
  PdfGrid minusA, tenths;
  const IndexRange support = FillNormalDensityReportingSupport(minusA, -mean, std);
  FillTenths(minusA, support, tenths);
  const double kError = AscendingSum(tenths, ErrorRangesOf(0.0, 0, support).PKRange);
  return SweepThresholds(firstStep, lastStep, [&](double g1) {
    const ErrorRanges ranges = ErrorRangesOf(g1, ThresholdStep(g1), support);
    return kError * AscendingSum(tenths, ranges.PQRange) + AscendingSum(tenths, ranges.PARange);
  });
}

}  // namespace trelvane
