#include "project_two/core/on_off_analysis.h"

namespace trelvane {

namespace {

constexpr IndexRange kEmpty{kGridSize, -1};

int Length(IndexRange range) { return range.first > range.last ? 0 : range.last - range.first + 1; }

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

  // Both areas clipped to the grid and to the ranges outside which the grids hold only +0.
  const IndexRange range0 =
      k > kGridLastStep ? kEmpty : Intersect(IndexRange{kGridCentre + k, kGridSize - 1}, support0);
  const IndexRange range1 =
      k < -kGridLastStep ? kEmpty : Intersect(IndexRange{0, kGridCentre + k}, support1);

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
    error0 += tenths0[range0.first + t];
    error1 += tenths1[range1.first + t];
  }
  for (int t = common; t < length0; ++t) error0 += tenths0[range0.first + t];
  for (int t = common; t < length1; ++t) error1 += tenths1[range1.first + t];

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
                    RegionColour::Green},
          RegionRun{k < -kGridLastStep ? -kGridLastStep : k, kGridLastStep, &analysis.Pdf0,
                    RegionColour::Red}};
}

}  // namespace trelvane
