// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/decision_value.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trelvane {

struct ReceiverSettings;

// The bins of a histogram of decision values: Bins bins of width Width from Low on, bin i holding
// Low + i * Width <= v < Low + (i + 1) * Width (as far as the division (v - Low) / Width rounds).
struct HistogramEdges {
  double Low = 0;
  double Width = 1;
  int Bins = 1;

  double High() const { return Low + Width * Bins; }
  double Edge(int i) const { return Low + Width * i; }
};

// The most bins a run's histogram is given, whatever the levels' distance in deviations.
inline constexpr int kMaxHistogramBins = 20000;
// Bins across one level's own range of +-6 deviations.
inline constexpr int kBinsPerLevelRange = 100;
// How far the range reaches beyond each level's centre, in deviations.
inline constexpr double kHistogramReach = 6.0;

// The bins for a run whose pulses are sent at lowerLevel and upperLevel: from the lower level's
// centre less 6 deviations to the upper level's plus 6, where centre = level + MeanS and the
// deviation is |StdS| / sqrt(SamplesPerPulse), in bins of 12 deviations / 100 (wider when that
// would make more than kMaxHistogramBins). A deviation of 0 (every value exactly a centre) takes a
// reach of 1 each side instead. Empty (Bins = 0) when the range is not finite.
HistogramEdges HistogramEdgesFor(const ReceiverSettings& settings, double lowerLevel,
                                 double upperLevel);

// The decision values of a run counted per sent level, in fixed bins, with a count below and
// above the bins' range for each level, so that every pulse is counted once. Filled while the
// run decides its pulses (DetectionRun), one Add per pulse.
class DecisionHistogram {
 public:
  DecisionHistogram() = default;
  // lowerLevel < upperLevel.
  DecisionHistogram(HistogramEdges edges, double lowerLevel, double upperLevel);

  // Counts the decision value of a pulse sent at `level`, under the nearer of the two levels. A
  // value below Low counts as below, one at or above High (or NaN) as above; a value within
  // rounding of an edge may fall on either side of it.
  void Add(double level, double value) {
    // Slot 0 is below, 1..Bins the bins, Bins + 1 above: (value - Low) / Width + 1 as one fused
    // multiply-add, clamped as a double, so that the conversion is defined, by comparisons that
    // compile to min and max. The row is the sign bit of level - midpoint, taken as an integer: in
    // an on-off train the level is as good as random, and the compiler turns any comparison of it
    // into a branch mispredicted every other pulse (about 10 ns each). The row's first index is
    // added before the slot is truncated, as four values at a time are counted (AddBlock).
    double slot = std::fma(value, inverseWidth_, slotOffset_);
    slot = slot < overSlot_ ? slot : overSlot_;  // NaN fails the comparison: above
    slot = slot > 0.0 ? slot : 0.0;
    const std::uint64_t below = std::bit_cast<std::uint64_t>(level - midLevel_) >> 63;
    const double first = static_cast<double>(below ^ 1U) * static_cast<double>(rowLength_);
    ++counts_[static_cast<std::size_t>(static_cast<std::int32_t>(slot + first))];
  }

  // Counts `count` pulses, the i-th of value values[i * valueStride] sent at levels[i *
  // levelStride], exactly as `count` calls of Add would. Where the processor has AVX2 and FMA the
  // cells of four values at a time are computed with vector instructions and counted a few
  // groups later, so that computing and counting overlap: what keeps counting cheap when every
  // sample is a pulse.
  void AddBlock(const double* levels, std::ptrdiff_t levelStride, const double* values,
                std::ptrdiff_t valueStride, int count);

  const HistogramEdges& Edges() const { return edges_; }
  // The sent levels, lower first; row 0 counts the lower one.
  std::array<double, 2> Levels() const { return {lowerLevel_, upperLevel_}; }

  // Level row (0 lower, 1 upper): its count in bin i, below the range and above it.
  std::int64_t Count(int row, int bin) const { return counts_[Index(row, bin + 1)]; }
  std::int64_t Below(int row) const { return counts_[Index(row, 0)]; }
  std::int64_t Above(int row) const {
    return counts_[Index(row, static_cast<std::size_t>(edges_.Bins) + 1)];
  }
  // Every pulse counted, of one level or of both.
  std::int64_t LevelTotal(int row) const;
  std::int64_t Total() const { return LevelTotal(0) + LevelTotal(1); }

  // Every count in the order of the test's cells: per level (lower first) below, the bins in
  // order, above. Neighbours in this order are neighbouring ranges of one level, or the lower
  // level's top and the upper one's bottom, both of which expect little.
  std::vector<double> Cells() const;

  // Bin i of a level as a density over all pulses: Count / (Total * Width), so that the two
  // levels' bars together have the area of the share of pulses inside the range. 0 without
  // pulses.
  double Density(int row, int bin) const;
  // Every bin of a level as Density gives it, the total counted once (a chart's worth of
  // Density calls would count it once per bin).
  std::vector<double> Densities(int row) const;

 private:
  // Counts values first..count-1 of a block one Add at a time.
  void AddEach(const double* levels, std::ptrdiff_t levelStride, const double* values,
               std::ptrdiff_t valueStride, int first, int count) {
    for (int i = first; i < count; ++i) Add(levels[i * levelStride], values[i * valueStride]);
  }
  // The AVX2 and FMA form of AddBlock for the first count - count % 4 values; returns how many it
  // counted.
  int AddBlockAvx2(const double* levels, std::ptrdiff_t levelStride, const double* values,
                   std::ptrdiff_t valueStride, int count);

  std::size_t Index(int row, std::size_t slot) const {
    return static_cast<std::size_t>(row) * rowLength_ + slot;
  }

  HistogramEdges edges_{.Low = 0, .Width = 1, .Bins = 0};
  double inverseWidth_ = 1;
  double slotOffset_ = 1;  // 1 - Low / Width: the slot is value / Width + slotOffset_
  double overSlot_ = 1;    // Bins + 1, as a double for the clamp per value
  double midLevel_ = 0.5;  // halfway between the levels
  std::size_t rowLength_ = 2;
  double lowerLevel_ = 0;
  double upperLevel_ = 1;
  std::vector<std::int64_t> counts_ = std::vector<std::int64_t>(4, 0);
};

// The law of one level's decision values in a run, and the share of pulses sent at it.
struct LevelLaw {
  double Weight = 0.5;
  DecisionValueLaw Law;
};

// The counts the laws expect in the cells of `histogram` (in the order of Cells()) for its total
// number of pulses: Total * Weight * P(v in the cell) for each level, levels[0] the lower.
std::vector<double> ExpectedCells(const DecisionHistogram& histogram,
                                  const std::array<LevelLaw, 2>& levels);

// The weighted normal density of a level at x: Weight * f(x), f the density of its law (0
// everywhere for a deviation of 0).
double WeightedDensity(const LevelLaw& level, double x);

}  // namespace trelvane
