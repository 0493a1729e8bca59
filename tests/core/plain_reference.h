#pragma once

// Plain reference implementations of the two analyses for the core tests: every element and
// every area computed in the most direct way, with no shortcut (no mirror,
// no underflow cut, no skipped zeros, one loop per area). The fast cores must match them bit for
// bit. A long double variant serves as an independent cross-check of the printed digits.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace trelvane::plain {

using Grid = std::array<double, 2001>;

inline void Fill(Grid& grid, double mean, double deviation) {
  const double c = 1.0 / (deviation * std::sqrt(6.283185307179586));
  for (int j = -1000; j <= 1000; ++j) {
    const double x = static_cast<double>(j) / 10.0;
    grid[static_cast<std::size_t>(j + 1000)] =
        c * std::exp(-((x - mean) * (x - mean)) / (2.0 * (deviation * deviation)));
  }
}

inline double Area(const Grid& grid, int from, int to) {
  double area = 0.0;
  for (int i = from; i <= to; ++i) area += grid[static_cast<std::size_t>(i)] / 10.0;
  return area;
}

inline int Step(double threshold) { return static_cast<int>(std::nearbyint(threshold * 10.0)); }

inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool SameBits(const Grid& a, const Grid& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameBits(a[i], b[i])) return false;
  }
  return true;
}

struct Antipodal {
  Grid minusA{}, plusA{};
  double overlap = 0, aError = 0, qError = 0, kError = 0, gridArea = 0, pe = 0, maxValue = 0;
  int k = 0;
};

// The antipodal analysis; ranges beyond the grid (|k| > 1000) clipped to it.
inline void Analyse(double mean, double deviation, double g1, Antipodal& out) {
  Fill(out.minusA, -mean, deviation);
  Fill(out.plusA, mean, deviation);
  out.overlap = 0.0;
  for (int i = 0; i <= 1000; ++i) out.overlap += out.plusA[static_cast<std::size_t>(i)] / 10.0;
  for (int i = 1001; i <= 2000; ++i) out.overlap += out.minusA[static_cast<std::size_t>(i)] / 10.0;
  const int k = Step(g1);
  out.k = k;
  out.aError = k > 1000 ? 0.0 : Area(out.minusA, std::max(0, 1000 + k), 2000);
  // No send-again zone at G1 = 0, nor for a negative step.
  out.qError =
      g1 != 0.0 && k >= 0 ? Area(out.minusA, std::max(0, 1000 - k), std::min(2000, 1000 + k)) : 0.0;
  out.kError = Area(out.minusA, 1000, 2000);
  out.gridArea = Area(out.minusA, 0, 2000);
  out.pe = out.kError * out.qError + out.aError;
  out.maxValue = *std::max_element(out.minusA.begin(), out.minusA.end());
}

struct OnOff {
  Grid pdf0{}, pdf1{};
  double e0 = 0, e1 = 0, pe = 0, maxValue = 0;
  int k = 0;
};

// The on-off analysis; ranges beyond the grid (|k| > 1000) clipped to it.
inline void Analyse(double mean, double deviation, double g1, double p1, double p2, OnOff& out) {
  Fill(out.pdf0, 0.0, deviation);
  Fill(out.pdf1, mean, deviation);
  out.maxValue = *std::max_element(out.pdf0.begin(), out.pdf0.end());
  const int k = Step(g1);
  out.k = k;
  out.e0 = k > 1000 ? 0.0 : Area(out.pdf0, std::max(0, 1000 + k), 2000);
  out.e1 = k < -1000 ? 0.0 : Area(out.pdf1, 0, std::min(2000, 1000 + k));
  out.pe = p2 * out.e0 + p1 * out.e1;
}

// The same areas carried in long double (64-bit mantissa) throughout: differs from the double
// results only by rounding, so it checks the printed digits independently of the double path.
using LongGrid = std::array<long double, 2001>;

inline void FillLong(LongGrid& grid, long double mean, long double deviation) {
  const long double c = 1.0L / (deviation * std::sqrt(2.0L * 3.141592653589793238462643383279L));
  for (int j = -1000; j <= 1000; ++j) {
    const long double x = static_cast<long double>(j) / 10.0L;
    grid[static_cast<std::size_t>(j + 1000)] =
        c * std::exp(-((x - mean) * (x - mean)) / (2.0L * deviation * deviation));
  }
}

inline long double AreaLong(const LongGrid& grid, int from, int to) {
  long double area = 0.0L;
  for (int i = from; i <= to; ++i) area += grid[static_cast<std::size_t>(i)] / 10.0L;
  return area;
}

}  // namespace trelvane::plain
