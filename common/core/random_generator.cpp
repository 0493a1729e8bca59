// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/random_generator.h"

#include "common/core/normal_lanes.h"
#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"

#include <chrono>

namespace trelvane {
namespace {

// xoshiro256++ feeds the ziggurat one 64-bit output per deviate in the common case;
// bench/bench_simulation.cpp compares it with pcg64 and mt19937_64, both slower here, and the
// four-stream NormalLanes of whole trains with one stream.
using Engine = Xoshiro256PlusPlus;
constexpr ZigguratNormal kStandardNormal;

// Three independent streams, reseeded together: single deviates, uniform integers, and the
// deviates of whole trains.
struct GeneratorState {
  Engine Single;
  Engine Uniform;
  NormalLanes Bulk;
  std::uint64_t ReseedCount = 0;
  std::uint64_t LastSeed = 0;
  std::uint64_t Reseeds = 0;
  std::optional<std::uint64_t> NextSeed;
  std::optional<std::uint64_t> SeedForTesting;

  GeneratorState() { Seed(Engine::State{1, 2, 3, 4}); }

  // Each stream starts 2^128 outputs after the one before it.
  void Seed(const Engine::State& seed) {
    Engine engine(seed);
    Single = engine;
    engine.Jump();
    Uniform = engine;
    engine.Jump();
    Bulk.Seed(engine.CurrentState());
  }
};

// One state for the whole program; a plain global keeps the per-call cost to a load.
GeneratorState theGenerator;

GeneratorState& State() { return theGenerator; }

// SplitMix64 finaliser: neighbouring clock readings or counts give unrelated seeds.
constexpr std::uint64_t Mix(std::uint64_t x) { return Engine::SplitMixFinalise(x); }

// The reseed count, which never repeats within a run, goes into the seed with both clocks, so no
// two reseeds of one run share a seed even when the clocks have not moved.
std::uint64_t SeedFromClock(GeneratorState& state) {
  const auto systemNs =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
  const auto steadyNs =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  const std::uint64_t count = ++state.ReseedCount;
  return Mix(Mix(systemNs) ^ Mix(steadyNs + count)) ^ count;
}

void SeedFromValue(GeneratorState& state, std::uint64_t seed) {
  state.Seed(Engine::StateFromSeed(seed));
}

// Lemire's multiply-and-reject on 32 random bits: the product's high word is the result, and
// rejecting the few low words below 2^32 mod n removes the bias exactly.
int UniformBelow(Engine& engine, std::uint32_t range) {
  auto product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine() >> 32)) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t rejectBelow = (0U - range) % range;
    while (low < rejectBelow) {
      product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine() >> 32)) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace

void Randomize() {
  GeneratorState& state = State();
  std::uint64_t seed = 0;
  if (state.NextSeed) {
    seed = *state.NextSeed;
    state.NextSeed.reset();
  } else if (state.SeedForTesting) {
    seed = *state.SeedForTesting;
  } else {
    seed = SeedFromClock(state);
  }
  SeedFromValue(state, seed);
  state.LastSeed = seed;
  ++state.Reseeds;
}

std::uint64_t FreshSeed() { return SeedFromClock(State()); }

std::uint64_t LastSeed() { return State().LastSeed; }

std::uint64_t ReseedCount() { return State().Reseeds; }

void UseSeedForNextReseed(std::optional<std::uint64_t> seed) { State().NextSeed = seed; }

int RandomInt(int n) { return UniformBelow(State().Uniform, static_cast<std::uint32_t>(n)); }

void FillRandomInt(std::span<int> out, int n) {
  // A local copy of the engine stays in registers through the loop; it is written back after.
  GeneratorState& state = State();
  Engine engine = state.Uniform;
  const auto range = static_cast<std::uint32_t>(n);
  for (int& value : out) {
    value = UniformBelow(engine, range);
  }
  state.Uniform = engine;
}

double RandomGauss(double mean, double deviation) {
  return mean + deviation * kStandardNormal(State().Single);
}

void FillGauss(std::span<double> out, double mean, double deviation) {
  State().Bulk.Fill(out, mean, deviation);
}

void SetRandomizeSeedForTesting(std::optional<std::uint64_t> seed) {
  State().SeedForTesting = seed;
}

}  // namespace trelvane
