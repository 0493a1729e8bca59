// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/decision_histogram.h"

#include "common/core/receiver_settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TRELVANE_HAVE_AVX2_PATH 1
#endif

namespace trelvane {
namespace {

#if TRELVANE_HAVE_AVX2_PATH
bool HasAvx2AndFma() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return has;
}

// Four doubles, `stride` apart from `first` on.
__attribute__((target("avx2,fma"))) inline __m256d LoadFour(const double* first,
                                                            std::ptrdiff_t stride) {
  if (stride == 1) return _mm256_loadu_pd(first);
  return _mm256_set_pd(first[3 * stride], first[2 * stride], first[stride], first[0]);
}

// How far behind the computation of its cells AddBlock counts a value, and the ring of cells in
// between (a power of two above the lag).
constexpr int kCellLag = 64;
constexpr std::size_t kCellRing = 128;

// Counts the four cells from `cells` on.
inline void CountFour(std::int64_t* counts, const std::int32_t* cells) {
  for (int k = 0; k < 4; ++k) ++counts[static_cast<std::size_t>(cells[k])];
}
#endif

}  // namespace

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
      slotOffset_(1.0 - edges.Low * inverseWidth_),
      overSlot_(edges.Bins + 1.0),
      midLevel_(0.5 * (lowerLevel + upperLevel)),
      rowLength_(static_cast<std::size_t>(edges.Bins) + 2),
      lowerLevel_(lowerLevel),
      upperLevel_(upperLevel),
      counts_(2 * rowLength_, 0) {}

void DecisionHistogram::AddBlock(const double* levels, std::ptrdiff_t levelStride,
                                 const double* values, std::ptrdiff_t valueStride, int count) {
  int counted = 0;
#if TRELVANE_HAVE_AVX2_PATH
  if (HasAvx2AndFma()) counted = AddBlockAvx2(levels, levelStride, values, valueStride, count);
#endif
  AddEach(levels, levelStride, values, valueStride, counted, count);
}

#if TRELVANE_HAVE_AVX2_PATH
// The cell of each value as Add computes it: the same fused multiply-add, the clamp by min and
// max in Add's order of operands (a NaN goes above), the row chosen by the sign bit of level -
// midpoint and its first index added before the truncation.
__attribute__((target("avx2,fma"))) int DecisionHistogram::AddBlockAvx2(const double* levels,
                                                                        std::ptrdiff_t levelStride,
                                                                        const double* values,
                                                                        std::ptrdiff_t valueStride,
                                                                        int count) {
  const __m256d inverseWidth = _mm256_set1_pd(inverseWidth_);
  const __m256d offset = _mm256_set1_pd(slotOffset_);
  const __m256d over = _mm256_set1_pd(overSlot_);
  const __m256d zero = _mm256_setzero_pd();
  const __m256d middle = _mm256_set1_pd(midLevel_);
  const __m256d upperRow = _mm256_set1_pd(static_cast<double>(rowLength_));
  // The cells go round a ring, and each group of four counts the group kCellLag values before it,
  // whose cells are back in the first-level cache by then: the vector work of one group and the
  // memory increments of another run side by side.
  alignas(16) std::array<std::int32_t, kCellRing> cells;
  const int whole = count - count % 4;
  std::int64_t* const counts = counts_.data();
  for (int i = 0; i < whole; i += 4) {
    const __m256d value = LoadFour(values + i * valueStride, valueStride);
    const __m256d level = LoadFour(levels + i * levelStride, levelStride);
    __m256d slot = _mm256_fmadd_pd(value, inverseWidth, offset);
    slot = _mm256_min_pd(slot, over);  // unordered: the second operand, above
    slot = _mm256_max_pd(slot, zero);
    // blendv takes the second operand where the mask's sign bit is set: a level below.
    const __m256d row = _mm256_blendv_pd(upperRow, zero, _mm256_sub_pd(level, middle));
    _mm_store_si128(reinterpret_cast<__m128i*>(&cells[static_cast<std::size_t>(i) % kCellRing]),
                    _mm256_cvttpd_epi32(_mm256_add_pd(slot, row)));
    if (i >= kCellLag) {
      CountFour(counts, &cells[static_cast<std::size_t>(i - kCellLag) % kCellRing]);
    }
  }
  for (int i = std::max(0, whole - kCellLag); i < whole; i += 4) {
    CountFour(counts, &cells[static_cast<std::size_t>(i) % kCellRing]);
  }
  return whole;
}
#endif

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

std::vector<double> DecisionHistogram::Densities(int row) const {
  std::vector<double> densities(static_cast<std::size_t>(edges_.Bins), 0.0);
  const std::int64_t total = Total();
  if (total == 0) return densities;
  for (int bin = 0; bin < edges_.Bins; ++bin) {
    densities[static_cast<std::size_t>(bin)] =
        static_cast<double>(Count(row, bin)) / (static_cast<double>(total) * edges_.Width);
  }
  return densities;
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
