// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/xoshiro256.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

using State = Xoshiro256PlusPlus::State;

// The jump as Blackman and Vigna publish it for xoshiro256++: for each bit of the four JUMP words,
// low bit first, the current state is added (exclusive or) into an accumulator when the bit is
// set, and the generator then steps once; the accumulator becomes the new state.
State ReferenceJump(State s) {
  static constexpr std::uint64_t kJump[] = {0x180ec6d33cfd0aba, 0xd5a61266f0c9392c,
                                            0xa9582618e03fc9aa, 0x39abdc4529b1661c};
  const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const auto next = [&] {
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
  };
  std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (const std::uint64_t word : kJump) {
    for (int b = 0; b < 64; ++b) {
      if (word & (std::uint64_t{1} << b)) {
        s0 ^= s[0];
        s1 ^= s[1];
        s2 ^= s[2];
        s3 ^= s[3];
      }
      next();
    }
  }
  return State{s0, s1, s2, s3};
}

TEST(Xoshiro256JumpTest, MatchesThePublishedJumpFromSeveralStates) {
  for (const State& start :
       {State{1, 2, 3, 4}, State{0, 0, 0, 1}, Xoshiro256PlusPlus::StateFromSeed(20240611),
        State{~0ULL, 0x0123456789ABCDEFULL, 42, ~0ULL}}) {
    Xoshiro256PlusPlus engine(start);
    State expected = start;
    // Repeated jumps, as consecutive blocks of a run take them.
    for (int jump = 1; jump <= 5; ++jump) {
      engine.Jump();
      expected = ReferenceJump(expected);
      EXPECT_EQ(engine.CurrentState(), expected) << "jump " << jump;
    }
  }
}

// A jump must equal 2^128 steps. One step is linear over GF(2) on the 256 state bits, so its matrix
// squared 128 times is the matrix of 2^128 steps; applied to a state it must give what Jump()
// gives. This checks the published constants themselves, not only their use.
class BitMatrix {
 public:
  // Column j: the image of the state with only bit j set (bit j of word j / 64).
  std::array<State, 256> Columns{};

  static BitMatrix OneStep() {
    BitMatrix m;
    for (std::size_t j = 0; j < 256; ++j) {
      State unit{};
      unit[j / 64] = std::uint64_t{1} << (j % 64);
      Xoshiro256PlusPlus engine(unit);
      engine();
      m.Columns[j] = engine.CurrentState();
    }
    return m;
  }

  State Apply(const State& s) const {
    State out{};
    for (std::size_t j = 0; j < 256; ++j) {
      if ((s[j / 64] >> (j % 64)) & 1U) {
        for (std::size_t w = 0; w < 4; ++w) out[w] ^= Columns[j][w];
      }
    }
    return out;
  }

  BitMatrix Squared() const {
    BitMatrix m;
    for (std::size_t j = 0; j < 256; ++j) m.Columns[j] = Apply(Columns[j]);
    return m;
  }
};

TEST(Xoshiro256JumpTest, EqualsTwoToThe128StepsOfTheGenerator) {
  BitMatrix power = BitMatrix::OneStep();
  // Sanity check of the matrix: one step of a full state.
  const State start = Xoshiro256PlusPlus::StateFromSeed(7);
  Xoshiro256PlusPlus stepped(start);
  stepped();
  ASSERT_EQ(power.Apply(start), stepped.CurrentState());

  for (int i = 0; i < 128; ++i) power = power.Squared();
  for (const State& s : {start, State{1, 2, 3, 4}}) {
    Xoshiro256PlusPlus engine(s);
    engine.Jump();
    EXPECT_EQ(engine.CurrentState(), power.Apply(s));
  }
}

TEST(Xoshiro256JumpTest, StateFromSeedSpreadsNeighbouringSeeds) {
  // SplitMix64's first outputs from seed 0, widely published as its reference values.
  EXPECT_EQ(Xoshiro256PlusPlus::SplitMixFinalise(0), 0xE220A8397B1DCDAFULL);
  const State a = Xoshiro256PlusPlus::StateFromSeed(1);
  const State b = Xoshiro256PlusPlus::StateFromSeed(2);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(a[i], b[i]);
}

}  // namespace
}  // namespace trelvane
