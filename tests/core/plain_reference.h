// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
  Grid MinusA{}, PlusA{};
  double Overlap = 0, AError = 0, QError = 0, KError = 0, GridArea = 0, Pe = 0, MaxValue = 0;
  int K = 0;
};

// The antipodal analysis; ranges beyond the grid (|k| > 1000) clipped to it.
inline void Analyse(double mean, double deviation, double g1, Antipodal& out) {
  Fill(out.MinusA, -mean, deviation);
  Fill(out.PlusA, mean, deviation);
  out.Overlap = 0.0;
  for (int i = 0; i <= 1000; ++i) out.Overlap += out.PlusA[static_cast<std::size_t>(i)] / 10.0;
  for (int i = 1001; i <= 2000; ++i) out.Overlap += out.MinusA[static_cast<std::size_t>(i)] / 10.0;
  const int k = Step(g1);
  out.K = k;
  out.AError = k > 1000 ? 0.0 : Area(out.MinusA, std::max(0, 1000 + k), 2000);
  // No send-again zone at G1 = 0, nor for a negative step.
  out.QError =
      g1 != 0.0 && k >= 0 ? Area(out.MinusA, std::max(0, 1000 - k), std::min(2000, 1000 + k)) : 0.0;
  out.KError = Area(out.MinusA, 1000, 2000);
  out.GridArea = Area(out.MinusA, 0, 2000);
  out.Pe = out.KError * out.QError + out.AError;
  out.MaxValue = *std::max_element(out.MinusA.begin(), out.MinusA.end());
}

struct OnOff {
  Grid Pdf0{}, Pdf1{};
  double E0 = 0, E1 = 0, Pe = 0, MaxValue = 0;
  int K = 0;
};

// The on-off analysis; ranges beyond the grid (|k| > 1000) clipped to it.
inline void Analyse(double mean, double deviation, double g1, double p1, double p2, OnOff& out) {
  Fill(out.Pdf0, 0.0, deviation);
  Fill(out.Pdf1, mean, deviation);
  out.MaxValue = *std::max_element(out.Pdf0.begin(), out.Pdf0.end());
  const int k = Step(g1);
  out.K = k;
  out.E0 = k > 1000 ? 0.0 : Area(out.Pdf0, std::max(0, 1000 + k), 2000);
  out.E1 = k < -1000 ? 0.0 : Area(out.Pdf1, 0, std::min(2000, 1000 + k));
  out.Pe = p2 * out.E0 + p1 * out.E1;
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
