// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"

#include <cstdint>
#include <functional>

namespace trelvane {

// What a Monte-Carlo run counts over the pulses it decides. Each receiver fills the counts that
// mean something for it and leaves the others 0.
struct MonteCarloCounts {
  std::int64_t Pulses = 0;             // decided pulses
  std::int64_t Errors = 0;             // pulses decided as a level other than the one sent
  std::int64_t SendAgainRequests = 0;  // antipodal receiver: pulses decided by a resend
  std::int64_t OnPulses = 0;           // on-off receiver: pulses sent on

  MonteCarloCounts& operator+=(const MonteCarloCounts& other) {
    Pulses += other.Pulses;
    Errors += other.Errors;
    SendAgainRequests += other.SendAgainRequests;
    OnPulses += other.OnPulses;
    return *this;
  }

  friend bool operator==(const MonteCarloCounts&, const MonteCarloCounts&) = default;
};

// Decides pulses firstPulse .. firstPulse + pulseCount - 1 of one point (pulses numbered from 0
// over the whole point) with deviates drawn from engine, and returns their counts. A run calls it
// once per block, concurrently from several threads for different blocks, each call with its own
// engine: it must not touch mutable state shared with other calls.
using MonteCarloBlockDecider = std::function<MonteCarloCounts(
    Xoshiro256PlusPlus& engine, std::int64_t firstPulse, std::int64_t pulseCount)>;

// One point of a curve: which pulses to decide and how. Pulses split into blocks of
// kMonteCarloBlockPulses (the last one shorter); block k draws from the stream
// Jump()^k(StateFromSeed(Seed)), whichever thread decides it, so the counts depend only on the
// point, never on the number of threads. Points with the same seed share their noise (common random
// numbers); distinct seeds give independent points.
struct MonteCarloPoint {
  MonteCarloBlockDecider DecideBlock;
  std::int64_t Pulses = 1'000'000;  // pulses to decide, >= 0
  // With a positive limit the point ends at the first block boundary (in block order) where its
  // errors so far reach the limit; 0 decides every pulse.
  std::int64_t ErrorLimit = 0;
  std::uint64_t Seed = 0;
};

// A finished point: the counts of the blocks kept, in block order.
struct MonteCarloPointResult {
  MonteCarloCounts Counts;
  bool StoppedAtErrorLimit = false;  // true when fewer pulses than asked were decided
};

// Pulses per block: large enough that a block's scheduling (a lock and one jump, about a
// microsecond) is lost in its run time (about 0.2 ms with one sample per pulse), small enough that
// a cancel waits for at most one block per thread (about 15 ms at 100 samples per pulse) and that
// the 16 blocks of a default point balance over the cores. Even, so a block starts on an even
// pulse.
inline constexpr std::int64_t kMonteCarloBlockPulses = std::int64_t{1} << 16;

// The decision value of one pulse whose samples all carry the level `level`: the mean of
// samplesPerPulse received samples level + (mean + deviation * z), each z a fresh standard normal
// deviate of normal(engine), summed in order into a double and then divided, as the Simulation
// pages form it. With one sample the division by 1 and the sum are skipped: they change no value
// (0 + x only turns -0 into +0, which compares equally).
template <typename Engine>
inline double NoisyDecisionValue(double level, double mean, double deviation, int samplesPerPulse,
                                 const ZigguratNormal& normal, Engine& engine) {
  if (samplesPerPulse == 1) {
    return level + (mean + deviation * normal(engine));
  }
  double sum = 0;
  for (int j = 0; j < samplesPerPulse; ++j) {
    sum += level + (mean + deviation * normal(engine));
  }
  return sum / static_cast<double>(samplesPerPulse);
}

}  // namespace trelvane
