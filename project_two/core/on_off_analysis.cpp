// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_two/core/on_off_analysis.h"

namespace trelvane {

namespace {

constexpr IndexRange kEmpty{kGridSize, -1};

int Length(IndexRange range) { return range.First > range.Last ? 0 : range.Last - range.First + 1; }

// The index ranges that PE0Error (of Pdf0) and PE1Error (of Pdf1) add up for step k, clipped to
// the grid and to the ranges outside which the grids hold only +0.
IndexRange ErrorRange0(int k, IndexRange support0) {
  return k > kGridLastStep ? kEmpty
                           : Intersect(IndexRange{kGridCentre + k, kGridSize - 1}, support0);
}
IndexRange ErrorRange1(int k, IndexRange support1) {
  return k < -kGridLastStep ? kEmpty : Intersect(IndexRange{0, kGridCentre + k}, support1);
}

}  // namespace

void AnalyseOnOff(double mean, double std, double g1, double p1, double p2, OnOffAnalysis& out) {
  // Pdf0 has mean 0, so FillNormalDensity evaluates only its half and mirrors it.
  const IndexRange support0 = FillNormalDensityReportingSupport(out.Pdf0, 0.0, std);
  IndexRange support1 = support0;
  if (mean == 0.0) {
    out.Pdf1 = out.Pdf0;  // x - Mean is x: the same formula on the same numbers
  } else {
    support1 = FillNormalDensityReportingSupport(out.Pdf1, mean, std);
  }

  const int k = ThresholdStep(g1);
  out.ThresholdStep = k;

  const IndexRange range0 = ErrorRange0(k, support0);
  const IndexRange range1 = ErrorRange1(k, support1);

  // Each element's tenth, divided once per grid.
  PdfGrid tenths0, tenths1;  // only the two ranges are written and read
  FillTenths(out.Pdf0, range0, tenths0);
  FillTenths(out.Pdf1, range1, tenths1);

  // The two accumulations run side by side so that their additions overlap in time; each
  // still adds its own elements in ascending order.
  const int length0 = Length(range0);
  const int length1 = Length(range1);
  const int common = length0 < length1 ? length0 : length1;
  double error0 = 0.0, error1 = 0.0;
  for (int t = 0; t < common; ++t) {
    error0 += tenths0[range0.First + t];
    error1 += tenths1[range1.First + t];
  }
  for (int t = common; t < length0; ++t) error0 += tenths0[range0.First + t];
  for (int t = common; t < length1; ++t) error1 += tenths1[range1.First + t];

  out.PE0Error = error0;
  out.PE1Error = error1;
  out.Pe = p2 * error0 + p1 * error1;
  out.MaxDistrValue = GridMaximum(out.Pdf0, support0);
}

std::array<RegionRun, 2> OnOffRegionRuns(const OnOffAnalysis& analysis) {
  const int k = analysis.ThresholdStep;
  // A run beyond the grid's far end is empty by its own bounds; clipping the other bound keeps
  // a non-empty run on the grid.
  return {RegionRun{-kGridLastStep, k > kGridLastStep ? kGridLastStep : k, &analysis.Pdf1,
                    RegionKind::UpperPulseError},
          RegionRun{k < -kGridLastStep ? -kGridLastStep : k, kGridLastStep, &analysis.Pdf0,
                    RegionKind::LowerPulseError}};
}

ThresholdSweep SweepOnOff(double mean, double std, double p1, double p2, int firstStep,
                          int lastStep) {
  // The densities do not depend on G1: filled and divided once, they serve every threshold.
  // PE1Error's range always starts at the same index, so its ascending accumulation for step k
  // is the running sum of one pass up to index 1000 + k, bit for bit; PE0Error's start moves
  // with k, so it is accumulated afresh for each threshold, as AnalyseOnOff does.
  PdfGrid pdf0, pdf1, tenths0, tenths1;
  const IndexRange support0 = FillNormalDensityReportingSupport(pdf0, 0.0, std);
  const IndexRange support1 = FillNormalDensityReportingSupport(pdf1, mean, std);
  FillTenths(pdf0, support0, tenths0);
  FillTenths(pdf1, support1, tenths1);
  PdfGrid runningSum1;  // runningSum1[i]: PE1Error for the range ErrorRange1 ending at i
  double sum = 0.0;
  for (int i = support1.First; i <= support1.Last; ++i) {
    sum += tenths1[i];
    runningSum1[i] = sum;
  }
  return SweepThresholds(firstStep, lastStep, [&](double g1) {
    const int k = ThresholdStep(g1);
    const IndexRange range0 = ErrorRange0(k, support0);
    const IndexRange range1 = ErrorRange1(k, support1);
    double error0 = 0.0;
    for (int i = range0.First; i <= range0.Last; ++i) error0 += tenths0[i];
    const double error1 = range1.First > range1.Last ? 0.0 : runningSum1[range1.Last];
    return p2 * error0 + p1 * error1;
  });
}

}  // namespace trelvane
