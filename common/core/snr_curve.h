// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trelvane {

// The signal-to-noise ratios of an error-rate curve, SNR = 20 log10(A / s) in dB for pulses of
// amplitude A in noise of deviation s: from FromDb to ToDb in steps of StepDb.
struct SnrRange {
  double FromDb = -5;
  double ToDb = 15;
  double StepDb = 1;
  friend bool operator==(const SnrRange&, const SnrRange&) = default;
};

// Most points a curve may have: a run of a default point takes a few milliseconds, so a curve of
// this many stays a matter of seconds.
inline constexpr int kMaxSnrPoints = 201;

// The SNRs a curve may use: A / s stays within 10^(+-10), far from overflow and underflow of s.
inline constexpr double kLowestSnrDb = -200;
inline constexpr double kHighestSnrDb = 200;

// Why a range gives no curve.
enum class SnrRangeProblem {
  None,
  StepNotPositive,  // StepDb <= 0
  ToBelowFrom,      // ToDb < FromDb
  OutsideLimits,    // an end below kLowestSnrDb or above kHighestSnrDb
  TooManyPoints,    // more than kMaxSnrPoints
};

// The points of a range, or the problem that leaves it without any.
struct SnrGrid {
  std::vector<double> SnrDb;
  SnrRangeProblem Problem = SnrRangeProblem::None;
};

// The SNRs FromDb + i StepDb for i = 0, 1, ..., n - 1, each from its index (no sum carried from
// point to point), n the number of whole steps from FromDb to ToDb plus 1; a last step that falls
// short of ToDb by less than a millionth of a step counts as whole, so that 0.1 dB steps from 0
// to 1 give 11 points. FromDb = ToDb gives the one point FromDb. Checked in the order of
// SnrRangeProblem; non-finite ends or steps are OutsideLimits or StepNotPositive.
SnrGrid SnrPoints(const SnrRange& range);

// The noise deviation s = A / 10^(snrDb / 20) that gives pulses of amplitude A the SNR snrDb.
double DeviationAtSnr(double amplitude, double snrDb);

// The deviation that raises the SNR of pulses in noise of deviation s by changeDb (lowers it for a
// negative change): s / 10^(changeDb / 20), whatever the amplitude.
double DeviationAtSnrChange(double deviation, double changeDb);

// The seed of point `point` of a curve run from `runSeed`: the point-th output of a SplitMix64
// sequence started at runSeed, so distinct points get unrelated seeds and a run's seed repeats
// all of them.
std::uint64_t CurvePointSeed(std::uint64_t runSeed, std::size_t point);

}  // namespace trelvane
