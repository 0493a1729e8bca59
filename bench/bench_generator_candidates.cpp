// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The normal generators the program could use: engines (mt19937_64, pcg, xoshiro256++) with
// std::normal_distribution, Boost's ziggurat or our own. The program's choice, xoshiro256++ with
// our ziggurat, came from these figures. Boost.Random and the PCG engines are used nowhere else.
#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"

#include <benchmark/benchmark.h>

#include <boost/random/normal_distribution.hpp>
#include <cstdint>
#include <pcg_random.hpp>
#include <random>
#include <type_traits>
#include <vector>

namespace trelvane {
namespace {

constexpr int kBlock = 4096;

// Nanoseconds per deviate, read directly from the report.
benchmark::Counter NsPerDeviate() {
  return benchmark::Counter(
      kBlock, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Engine>
Engine MakeEngine() {
  if constexpr (std::is_same_v<Engine, Xoshiro256PlusPlus>) {
    return Engine({42, 43, 44, 45});
  } else {
    return Engine(42U);
  }
}

// One candidate engine + normal method, with the engine local to the loop as in FillGauss.
template <typename Engine, typename Normal>
void BM_NormalCandidate(benchmark::State& state) {
  Engine engine = MakeEngine<Engine>();
  Normal normal;
  std::vector<double> out(kBlock);
  for (auto _ : state) {
    for (double& value : out) {
      value = 0.0 + 1.0 * normal(engine);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
  state.counters["ns_per_deviate"] = NsPerDeviate();
}

using StdNormal = std::normal_distribution<double>;
using Ziggurat = boost::random::normal_distribution<double>;

BENCHMARK(BM_NormalCandidate<std::mt19937_64, StdNormal>)->Name("Normal/mt19937_64+std_normal");
BENCHMARK(BM_NormalCandidate<std::mt19937_64, Ziggurat>)->Name("Normal/mt19937_64+boost_ziggurat");
BENCHMARK(BM_NormalCandidate<pcg64, StdNormal>)->Name("Normal/pcg64+std_normal");
BENCHMARK(BM_NormalCandidate<pcg32, Ziggurat>)->Name("Normal/pcg32+boost_ziggurat");
BENCHMARK(BM_NormalCandidate<pcg64, Ziggurat>)->Name("Normal/pcg64+boost_ziggurat");
BENCHMARK(BM_NormalCandidate<pcg64_fast, Ziggurat>)->Name("Normal/pcg64_fast+boost_ziggurat");
BENCHMARK(BM_NormalCandidate<std::mt19937_64, ZigguratNormal>)
    ->Name("Normal/mt19937_64+own_ziggurat");
BENCHMARK(BM_NormalCandidate<pcg64, ZigguratNormal>)->Name("Normal/pcg64+own_ziggurat");
BENCHMARK(BM_NormalCandidate<Xoshiro256PlusPlus, Ziggurat>)
    ->Name("Normal/xoshiro256pp+boost_ziggurat");
BENCHMARK(BM_NormalCandidate<Xoshiro256PlusPlus, ZigguratNormal>)
    ->Name("Normal/xoshiro256pp+own_ziggurat");

}  // namespace
}  // namespace trelvane
