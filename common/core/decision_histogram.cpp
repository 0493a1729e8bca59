#include "common/core/decision_histogram.h"

#include "common/core/receiver_settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trelvane {

HistogramEdges HistogramEdgesFor(const ReceiverSettings& settings, double lowerLevel,
                                 double upperLevel) {
  const DecisionValueLaw lower =
      DecisionValueOf(lowerLevel, settings.MeanS, settings.StdS, settings.SamplesPerPulse);
  const DecisionValueLaw upper =
      DecisionValueOf(upperLevel, settings.MeanS, settings.StdS, settings.SamplesPerPulse);
  const double reach = lower.Deviation > 0.0 ? kHistogramReach * lower.Deviation : 1.0;
  const double low = lower.Centre - reach;
  const double high = upper.Centre + reach;
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) {
    return {.Low = 0, .Width = 1, .Bins = 0};
  }
  const double width = 2.0 * reach / kBinsPerLevelRange;
  const double wanted = std::ceil((high - low) / width);
  const int bins = static_cast<int>(std::min<double>(wanted, kMaxHistogramBins));
  return {.Low = low, .Width = (high - low) / bins, .Bins = bins};
}

DecisionHistogram::DecisionHistogram(HistogramEdges edges, double lowerLevel, double upperLevel)
    : edges_(edges),
      inverseWidth_(1.0 / edges.Width),
      overSlot_(edges.Bins + 1.0),
      midLevel_(0.5 * (lowerLevel + upperLevel)),
      rowLength_(static_cast<std::size_t>(edges.Bins) + 2),
      lowerLevel_(lowerLevel),
      upperLevel_(upperLevel),
      counts_(2 * rowLength_, 0) {}

std::int64_t DecisionHistogram::LevelTotal(int row) const {
  const auto first = counts_.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
  std::int64_t total = 0;
  for (auto count = first; count != first + static_cast<std::ptrdiff_t>(rowLength_); ++count) {
    total += *count;
  }
  return total;
}

std::vector<double> DecisionHistogram::Cells() const {
  return std::vector<double>(counts_.begin(), counts_.end());
}

double DecisionHistogram::Density(int row, int bin) const {
  const std::int64_t total = Total();
  if (total == 0) return 0.0;
  return static_cast<double>(Count(row, bin)) / (static_cast<double>(total) * edges_.Width);
}

std::vector<double> ExpectedCells(const DecisionHistogram& histogram,
                                  const std::array<LevelLaw, 2>& levels) {
  const HistogramEdges& edges = histogram.Edges();
  const auto total = static_cast<double>(histogram.Total());
  std::vector<double> expected;
  expected.reserve(2 * (static_cast<std::size_t>(edges.Bins) + 2));
  for (const LevelLaw& level : levels) {
    const double pulses = total * level.Weight;
    // The distribution function at each edge once; a bin is the difference of its two edges.
    double below = ProbabilityBelow(level.Law, edges.Low);
    expected.push_back(pulses * below);
    for (int i = 1; i <= edges.Bins; ++i) {
      const double next = ProbabilityBelow(level.Law, edges.Edge(i));
      expected.push_back(pulses * (next - below));
      below = next;
    }
    expected.push_back(pulses * (1.0 - below));
  }
  return expected;
}

double WeightedDensity(const LevelLaw& level, double x) {
  const double deviation = level.Law.Deviation;
  if (!(deviation > 0.0)) return 0.0;
  const double z = (x - level.Law.Centre) / deviation;
  return level.Weight * std::exp(-0.5 * z * z) / (deviation * std::sqrt(2.0 * std::numbers::pi));
}

}  // namespace trelvane
