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

  const State& GetState() const { return s_; }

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

  // The state 2^128 outputs ahead (the reference implementation's jump()), in 256 steps: seeding
  // further streams by successive jumps gives 2^128 outputs to each before one could reach the
  // next.
  void Jump() {
    static constexpr State kJump = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                    0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};
    State jumped{};
    for (const std::uint64_t word : kJump) {
      for (int bit = 0; bit < 64; ++bit) {
        if ((word >> bit) & 1) {
          for (std::size_t i = 0; i < 4; ++i) jumped[i] ^= s_[i];
        }
        (*this)();
      }
    }
    s_ = jumped;
  }

 private:
  static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
  }

  State s_;
};

}  // namespace trelvane
