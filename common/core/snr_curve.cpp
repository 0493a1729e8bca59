// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/snr_curve.h"

#include "common/core/xoshiro256.h"

#include <cmath>

namespace trelvane {

namespace {

// A last step this much short of whole still counts: decimal steps such as 0.1 dB are not
// doubles, and (ToDb - FromDb) / StepDb lands just below the whole number.
constexpr double kStepSlack = 1e-6;

// The golden-ratio increment of SplitMix64.
constexpr std::uint64_t kSplitMixIncrement = 0x9E3779B97F4A7C15ULL;

}  // namespace

SnrGrid SnrPoints(const SnrRange& range) {
  SnrGrid grid;
  if (!(range.StepDb > 0) || !std::isfinite(range.StepDb)) {
    grid.Problem = SnrRangeProblem::StepNotPositive;
    return grid;
  }
  if (range.ToDb < range.FromDb) {
    grid.Problem = SnrRangeProblem::ToBelowFrom;
    return grid;
  }
  if (!(range.FromDb >= kLowestSnrDb && range.ToDb <= kHighestSnrDb)) {
    grid.Problem = SnrRangeProblem::OutsideLimits;
    return grid;
  }
  const double steps = std::floor((range.ToDb - range.FromDb) / range.StepDb + kStepSlack);
  if (steps + 1 > kMaxSnrPoints) {
    grid.Problem = SnrRangeProblem::TooManyPoints;
    return grid;
  }
  const int count = static_cast<int>(steps) + 1;
  grid.SnrDb.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) grid.SnrDb.push_back(range.FromDb + i * range.StepDb);
  return grid;
}

double DeviationAtSnr(double amplitude, double snrDb) {
  return amplitude / std::pow(10.0, snrDb / 20.0);
}

double DeviationAtSnrChange(double deviation, double changeDb) {
  return deviation / std::pow(10.0, changeDb / 20.0);
}

std::uint64_t CurvePointSeed(std::uint64_t runSeed, std::size_t point) {
  // SplitMixFinalise adds the increment itself: output i finalises runSeed + i increments.
  return Xoshiro256PlusPlus::SplitMixFinalise(runSeed + static_cast<std::uint64_t>(point) *
                                                            kSplitMixIncrement);
}

}  // namespace trelvane
