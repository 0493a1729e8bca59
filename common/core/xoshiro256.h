// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace trelvane {

// xoshiro256++ (Blackman and Vigna, 2019): 256 bits of state, period 2^256 - 1, 64-bit outputs that
// pass the usual statistical test batteries in all bits. Its state update needs only shifts,
// rotations and exclusive ors, so one output costs a few cycles; bench/bench_simulation.cpp
// compares it with pcg64 and mt19937_64. Meets the standard's UniformRandomBitGenerator.
// Jump() splits the period into 2^128 non-overlapping streams of 2^128 outputs each, so that
// parallel work can take one stream per block and still be reproducible from a single seed.
class Xoshiro256PlusPlus {
 public:
  using result_type = std::uint64_t;
  using State = std::array<std::uint64_t, 4>;

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

  // The state must not be all zero, the one state the generator never leaves; an all-zero state is
  // replaced by {1, 0, 0, 0}.
  explicit Xoshiro256PlusPlus(const State& state = State{1, 2, 3, 4}) { Seed(state); }

  void Seed(const State& state) {
    s_ = state;
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) {
      s_[0] = 1;
    }
  }

  // The state from a single 64-bit seed: four successive SplitMix64 finaliser outputs, which
  // spread every bit of the seed over the whole state and are never all zero in practice.
  static State StateFromSeed(std::uint64_t seed) {
    const std::uint64_t a = SplitMixFinalise(seed);
    const std::uint64_t b = SplitMixFinalise(a);
    const std::uint64_t c = SplitMixFinalise(b);
    return State{a, b, c, SplitMixFinalise(c)};
  }

  // SplitMix64's finaliser: a bijection of 64-bit words that spreads every input bit over the whole
  // output, so neighbouring inputs give unrelated words.
  static constexpr std::uint64_t SplitMixFinalise(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
  }

  const State& CurrentState() const { return s_; }

  // Advances the state by 2^128 outputs, as that many calls would, in 256 steps: the published
  // jump polynomial of Blackman and Vigna, applied to the state as a linear map over GF(2).
  void Jump() { ApplyPolynomial(kJumpPolynomial); }

  result_type operator()() {
    const std::uint64_t result = RotateLeft(s_[0] + s_[3], 23) + s_[0];
    const std::uint64_t shifted = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= shifted;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
  }

 private:
  static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
  }

  // Coefficients of x^(2^128) modulo the generator's characteristic polynomial, low bit first.
  static constexpr State kJumpPolynomial = {0x180EC6D33CFD0ABAULL, 0xD5A61266F0C9392CULL,
                                            0xA9582618E03FC9AAULL, 0x39ABDC4529B1661CULL};

  // Sets the state to p(T) s, T being one step: the sum over GF(2) of the states T^i s for every
  // coefficient i of p that is set.
  void ApplyPolynomial(const State& polynomial) {
    State sum{};
    for (const std::uint64_t word : polynomial) {
      for (int bit = 0; bit < 64; ++bit) {
        if ((word >> bit) & 1U) {
          for (std::size_t i = 0; i < sum.size(); ++i) sum[i] ^= s_[i];
        }
        (*this)();
      }
    }
    s_ = sum;
  }

  State s_;
};

}  // namespace trelvane
