// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"

#include <array>
#include <cstdint>
#include <span>

namespace trelvane {

// Normal deviates in bulk, four at a time: the ziggurat (ZigguratNormal) fed from four xoshiro256++
// streams in turn, deviate k taking its first word from stream k mod 4, and the rare deviates that
// need further words drawing those from a fifth stream, in the order of the deviates. One stream
// could not be stepped four at a time; four can, in the lanes of one vector register, where the
// processor has them (AVX2, chosen at run time). Both ways give the same deviates bit for bit, so
// a seed gives the same sequence on every processor.
class NormalLanes {
 public:
  static constexpr int kLanes = 4;

  // The four streams and the fifth from one state: each the one before it jumped 2^128 ahead.
  void Seed(const Xoshiro256PlusPlus::State& state);

  // out[i] = mean + deviation * z_i for i = 0, 1, ... in order, one deviate per element,
  // continuing the sequence where the last call ended.
  void Fill(std::span<double> out, double mean, double deviation);

 private:
  // The next deviate, from the stream whose turn it is.
  double Next() {
    const std::uint64_t bits = lanes_[static_cast<std::size_t>(next_)]();
    next_ = (next_ + 1) % kLanes;
    return normal_.FromWord(bits, further_);
  }

  // Fills whole groups of kLanes from lane 0 on with AVX2; returns how many were filled.
  std::size_t FillGroupsAvx2(std::span<double> out, double mean, double deviation);

  static constexpr ZigguratNormal normal_{};
  std::array<Xoshiro256PlusPlus, kLanes> lanes_;
  Xoshiro256PlusPlus further_;
  int next_ = 0;
};

}  // namespace trelvane
