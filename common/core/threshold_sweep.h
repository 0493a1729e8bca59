// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pdf_grid.h"

#include <cstddef>
#include <span>
#include <vector>

namespace trelvane {

// A threshold G1 and the error probability Pe there.
struct ThresholdPe {
  double Threshold = 0;
  double Pe = 0;
};

// The lowest value of a sweep and its threshold: values[i] belongs to thresholds[i]. Among equal
// lowest values the lowest threshold wins: for ascending thresholds the first of them, the
// element std::min_element finds. Preconditions: the spans have the same size,
// at least 1.
ThresholdPe LowestOfSweep(std::span<const double> values, std::span<const double> thresholds);

// An F(G1) sweep: values[i] is Pe at thresholds[i].
struct ThresholdSweep {
  std::vector<double> Thresholds;
  std::vector<double> Values;
};

// Sweeps G1 = step / 10.0 (GridX(step)) for step = firstStep, firstStep + 1, ..., lastStep in
// that order, calling peAt(G1) once per threshold; empty when firstStep > lastStep.
template <class PeAt>
ThresholdSweep SweepThresholds(int firstStep, int lastStep, PeAt&& peAt) {
  ThresholdSweep sweep;
  const int count = lastStep >= firstStep ? lastStep - firstStep + 1 : 0;
  sweep.Thresholds.reserve(static_cast<std::size_t>(count));
  sweep.Values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double g1 = GridX(firstStep + i);
    sweep.Thresholds.push_back(g1);
    sweep.Values.push_back(peAt(g1));
  }
  return sweep;
}

}  // namespace trelvane
