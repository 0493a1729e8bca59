// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/random_generator.h"
#include "common/core/xoshiro256.h"
#include "common/core/ziggurat_normal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace trelvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Every test seeds through the seam, so the statistical bounds below are checked on fixed
// sequences and cannot flake; the seam is cleared again afterwards.
class RandomGeneratorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetRandomizeSeedForTesting(std::nullopt);
    UseSeedForNextReseed(std::nullopt);
  }

  static void Seed(std::uint64_t seed) {
    SetRandomizeSeedForTesting(seed);
    Randomize();
  }
};

struct Moments {
  double Mean = 0;
  double Deviation = 0;
  double Skewness = 0;
  double ExcessKurtosis = 0;
  double BeyondThreeSigma = 0;  // share of values more than 3 deviations from the mean
};

Moments MomentsOf(const std::vector<double>& values, double mean, double deviation) {
  const double n = static_cast<double>(values.size());
  double sum = 0;
  for (const double v : values) sum += v;
  Moments m;
  m.Mean = sum / n;
  double m2 = 0;
  double m3 = 0;
  double m4 = 0;
  double beyond = 0;
  for (const double v : values) {
    const double d = v - m.Mean;
    m2 += d * d;
    m3 += d * d * d;
    m4 += d * d * d * d;
    if (std::abs(v - mean) > 3 * std::abs(deviation)) beyond += 1;
  }
  m2 /= n;
  m.Deviation = std::sqrt(m2);
  m.Skewness = (m3 / n) / (m2 * m.Deviation);
  m.ExcessKurtosis = (m4 / n) / (m2 * m2) - 3;
  m.BeyondThreeSigma = beyond / n;
  return m;
}

struct GaussCase {
  const char* Name;
  bool Bulk;  // FillGauss, else one RandomGauss per value
  double Mean;
  double Deviation;
};

class GaussMomentsTest : public RandomGeneratorTest,
                         public ::testing::WithParamInterface<GaussCase> {};

// A million deviates: the sample moments of a normal distribution within 5 standard errors.
TEST_P(GaussMomentsTest, MatchesNormalDistribution) {
  const GaussCase& c = GetParam();
  constexpr int kCount = 1'000'000;
  const double n = kCount;
  Seed(20240611);
  std::vector<double> values(kCount);
  if (c.Bulk) {
    FillGauss(values, c.Mean, c.Deviation);
  } else {
    for (double& v : values) v = RandomGauss(c.Mean, c.Deviation);
  }
  const Moments m = MomentsOf(values, c.Mean, c.Deviation);
  const double sd = std::abs(c.Deviation);
  EXPECT_NEAR(m.Mean, c.Mean, 5 * sd / std::sqrt(n));
  EXPECT_NEAR(m.Deviation / sd, 1.0, 5 / std::sqrt(2 * n));
  EXPECT_NEAR(m.Skewness, 0.0, 5 * std::sqrt(6 / n));
  EXPECT_NEAR(m.ExcessKurtosis, 0.0, 5 * std::sqrt(24 / n));
  const double tail = std::erfc(3 / std::sqrt(2.0));  // P(|z| > 3)
  EXPECT_NEAR(m.BeyondThreeSigma, tail, 5 * std::sqrt(tail * (1 - tail) / n));
}

INSTANTIATE_TEST_SUITE_P(Deviates, GaussMomentsTest,
                         ::testing::Values(GaussCase{"BulkStandard", true, 0.0, 1.0},
                                           GaussCase{"BulkShiftedScaled", true, 3.0, 2.5},
                                           GaussCase{"BulkNegativeDeviation", true, -1.0, -0.5},
                                           GaussCase{"SingleStandard", false, 0.0, 1.0},
                                           GaussCase{"SingleNegativeDeviation", false, 7.0,
                                                     -1.414}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Pearson's chi-square over bins 0.1 wide from -4 to 4 plus the two tails beyond, against the
// normal distribution function: checks the shape everywhere, including the ziggurat's wedges and
// its tail beyond 3.65, within 5 standard deviations of the statistic.
TEST_F(RandomGeneratorTest, HistogramFollowsTheNormalDistribution) {
  constexpr int kCount = 2'000'000;
  constexpr int kInnerBins = 80;  // [-4, 4) in steps of 0.1
  Seed(5150);
  std::vector<double> values(kCount);
  FillGauss(values, 0.0, 1.0);
  std::vector<int> counts(kInnerBins + 2);  // below -4, the inner bins, from 4 up
  for (const double v : values) {
    const double bin = std::floor((v + 4.0) * 10.0);
    const int index = bin < 0 ? 0 : bin >= kInnerBins ? kInnerBins + 1 : static_cast<int>(bin) + 1;
    ++counts[static_cast<std::size_t>(index)];
  }
  const auto phi = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
  double chiSquare = 0;
  for (int index = 0; index < kInnerBins + 2; ++index) {
    const double low = index == 0 ? -kInfinity : -4.0 + (index - 1) / 10.0;
    const double high = index == kInnerBins + 1 ? kInfinity : -4.0 + index / 10.0;
    const double expected = kCount * (phi(high) - phi(low));
    const double count = counts[static_cast<std::size_t>(index)];
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  const double freedom = kInnerBins + 1;
  EXPECT_LT(chiSquare, freedom + 5 * std::sqrt(2 * freedom));
}

// The first outputs from the state {1, 2, 3, 4}, as the reference implementation gives them.
TEST(Xoshiro256PlusPlusTest, MatchesTheReferenceSequence) {
  Xoshiro256PlusPlus engine({1, 2, 3, 4});
  const std::uint64_t expected[] = {41943041ULL,
                                    58720359ULL,
                                    3588806011781223ULL,
                                    3591011842654386ULL,
                                    9228616714210784205ULL,
                                    9973669472204895162ULL,
                                    14011001112246962877ULL,
                                    12406186145184390807ULL,
                                    15849039046786891736ULL,
                                    10450023813501588000ULL};
  for (const std::uint64_t value : expected) EXPECT_EQ(engine(), value);
}

// The base layer alone, reached by an engine whose every word selects it (low 8 bits 0) while the
// other bits stay random: a deviate is uniform on [0, r) with probability r f(r) / v, and otherwise
// comes from the normal tail beyond r, with v = r f(r) + (tail area) the area of every layer.
TEST(ZigguratNormalTest, BaseLayerIsUniformUpToTheTailStartThenFollowsTheNormalTail) {
  struct BaseLayerEngine {
    Xoshiro256PlusPlus Engine{{12345, 678, 9, 10}};
    std::uint64_t operator()() { return Engine() & ~std::uint64_t{0xFF}; }
  };
  constexpr int kCount = 1'000'000;
  constexpr double r = ZigguratNormal::kTailStart;
  const double n = kCount;
  const auto upperTail = [](double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); };
  const double tailArea = std::sqrt(2 * std::acos(-1.0)) * upperTail(r);
  const double tailShare = tailArea / (r * std::exp(-r * r / 2) + tailArea);

  BaseLayerEngine engine;
  const ZigguratNormal normal;
  constexpr int kInnerBins = 10;  // [0, r) in tenths
  constexpr int kTailBins = 6;    // r + [0, 0.1), ..., r + [0.5, inf)
  std::vector<int> inner(kInnerBins);
  std::vector<int> tail(kTailBins);
  int tailCount = 0;
  for (int i = 0; i < kCount; ++i) {
    const double z = std::abs(normal(engine));  // bit 8, the sign, stays random
    if (z < r) {
      ++inner[static_cast<std::size_t>(std::min(kInnerBins - 1, static_cast<int>(z / r * 10)))];
    } else {
      ++tailCount;
      ++tail[static_cast<std::size_t>(std::min(kTailBins - 1, static_cast<int>((z - r) * 10)))];
    }
  }
  EXPECT_NEAR(tailCount / n, tailShare, 5 * std::sqrt(tailShare * (1 - tailShare) / n));

  double chiSquare = 0;
  const double innerCount = n - tailCount;
  for (const int count : inner) {
    const double expected = innerCount / kInnerBins;
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  for (int bin = 0; bin < kTailBins; ++bin) {
    const double low = r + bin / 10.0;
    const double high = bin == kTailBins - 1 ? kInfinity : r + (bin + 1) / 10.0;
    const double expected = tailCount * (upperTail(low) - upperTail(high)) / upperTail(r);
    const double count = tail[static_cast<std::size_t>(bin)];
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  const double freedom = kInnerBins - 1 + kTailBins - 1;
  EXPECT_LT(chiSquare, freedom + 5 * std::sqrt(2 * freedom));
}

// Whole trains' deviates continue one sequence however a train is split between calls: one at a
// time, in pieces that start at every position of the four-stream cycle, or all at once (which
// takes the vector path where the processor has one) give the same numbers bit for bit, rare
// deviates from the tail and the wedges included.
TEST_F(RandomGeneratorTest, FillGaussContinuesOneSequenceHoweverItIsSplit) {
  constexpr std::size_t kCount = 20'000;
  Seed(7);
  std::vector<double> whole(kCount);
  FillGauss(whole, 1.5, 2.0);
  Seed(7);
  std::vector<double> single(kCount);
  for (double& value : single) FillGauss(std::span<double>(&value, 1), 1.5, 2.0);
  EXPECT_EQ(single, whole);
  Seed(7);
  std::vector<double> pieces(kCount);
  std::size_t start = 0;
  for (std::size_t size = 1; start < kCount; ++size) {
    const std::size_t end = std::min(kCount, start + size * 7 % 1031);
    FillGauss(std::span<double>(pieces).subspan(start, end - start), 1.5, 2.0);
    start = end;
  }
  EXPECT_EQ(pieces, whole);
}

// The three streams do not move each other: single deviates and uniform integers drawn before,
// between or after a train's deviates are the same numbers, and so are the train's.
TEST_F(RandomGeneratorTest, StreamsDoNotMoveEachOther) {
  Seed(8);
  std::vector<double> train(5000);
  FillGauss(train, 0.0, 1.0);
  const double single = RandomGauss(0.0, 1.0);
  const int uniform = RandomInt(1000000);

  Seed(8);
  EXPECT_EQ(RandomInt(1000000), uniform);
  std::vector<double> again(5000);
  FillGauss(std::span<double>(again).first(2500), 0.0, 1.0);
  EXPECT_EQ(RandomGauss(0.0, 1.0), single);
  FillGauss(std::span<double>(again).subspan(2500), 0.0, 1.0);
  EXPECT_EQ(again, train);
}

// A jump is 2^128 steps, so it commutes with a step; streams seeded by successive jumps differ.
TEST(Xoshiro256PlusPlusTest, JumpCommutesWithAStep) {
  Xoshiro256PlusPlus steppedFirst({11, 22, 33, 44});
  Xoshiro256PlusPlus jumpedFirst({11, 22, 33, 44});
  steppedFirst();
  steppedFirst.Jump();
  jumpedFirst.Jump();
  jumpedFirst();
  EXPECT_EQ(steppedFirst.CurrentState(), jumpedFirst.CurrentState());
  Xoshiro256PlusPlus start({11, 22, 33, 44});
  EXPECT_NE(start.CurrentState(), jumpedFirst.CurrentState());
  EXPECT_NE(start(), jumpedFirst());
}

TEST_F(RandomGeneratorTest, ZeroDeviationReturnsTheMeanExactly) {
  Seed(11);
  for (const double mean : {0.0, 1.0, -2.5, 1e-300, -1e300, 1.7976931348623157e308}) {
    EXPECT_EQ(RandomGauss(mean, 0.0), mean);
    std::vector<double> values(100);
    FillGauss(values, mean, 0.0);
    for (const double v : values) ASSERT_EQ(v, mean);
  }
}

TEST_F(RandomGeneratorTest, SeamMakesEveryReseedRepeatTheSequence) {
  Seed(99);
  std::vector<double> first(64);
  FillGauss(first, 0.0, 1.0);
  Randomize();
  std::vector<double> second(64);
  FillGauss(second, 0.0, 1.0);
  EXPECT_EQ(first, second);
  Seed(100);
  FillGauss(second, 0.0, 1.0);
  EXPECT_NE(first, second);
}

TEST_F(RandomGeneratorTest, ClockReseedsInQuickSuccessionDiffer) {
  SetRandomizeSeedForTesting(std::nullopt);
  std::vector<std::vector<double>> sequences;
  for (int i = 0; i < 8; ++i) {
    Randomize();
    std::vector<double> values(4);
    FillGauss(values, 0.0, 1.0);
    sequences.push_back(values);
  }
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    for (std::size_t j = i + 1; j < sequences.size(); ++j) {
      EXPECT_NE(sequences[i], sequences[j]) << "reseeds " << i << " and " << j;
    }
  }
}

// A fresh seed for work with generators of its own: seeds in quick succession differ, the
// program's generator goes on with its sequence untouched, and the seed for testing does not
// make every fresh seed the same.
TEST_F(RandomGeneratorTest, FreshSeedsDifferAndLeaveTheGeneratorAlone) {
  Seed(77);
  std::vector<double> expected(8);
  FillGauss(expected, 0.0, 1.0);
  Seed(77);
  std::vector<double> values(4);
  FillGauss(values, 0.0, 1.0);
  const std::uint64_t reseeds = ReseedCount();
  std::vector<std::uint64_t> seeds(64);
  for (std::uint64_t& seed : seeds) seed = FreshSeed();
  std::sort(seeds.begin(), seeds.end());
  EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
  EXPECT_NE(seeds.front(), 77U);
  EXPECT_EQ(ReseedCount(), reseeds);
  EXPECT_EQ(LastSeed(), 77U);
  FillGauss(values, 0.0, 1.0);
  EXPECT_EQ(values, std::vector<double>(expected.begin() + 4, expected.end()));
}

// A clock reseed reports its seed, and reseeding from that seed, once, repeats the sequence; the
// reseed after it goes back to the clock.
TEST_F(RandomGeneratorTest, LastSeedRepeatsAClockSeededSequenceOnce) {
  SetRandomizeSeedForTesting(std::nullopt);
  Randomize();
  const std::uint64_t seed = LastSeed();
  std::vector<double> clockSeeded(64);
  FillGauss(clockSeeded, 0.0, 1.0);

  UseSeedForNextReseed(seed);
  Randomize();
  EXPECT_EQ(LastSeed(), seed);
  std::vector<double> repeated(64);
  FillGauss(repeated, 0.0, 1.0);
  EXPECT_EQ(repeated, clockSeeded);

  Randomize();
  EXPECT_NE(LastSeed(), seed);
  FillGauss(repeated, 0.0, 1.0);
  EXPECT_NE(repeated, clockSeeded);
}

// A one-shot seed comes before the seed for testing, and a withdrawn one is not used.
TEST_F(RandomGeneratorTest, OneShotSeedComesFirstAndCanBeWithdrawn) {
  Seed(7);
  UseSeedForNextReseed(18446744073709551615ULL);
  Randomize();
  EXPECT_EQ(LastSeed(), 18446744073709551615ULL);
  UseSeedForNextReseed(5);
  UseSeedForNextReseed(std::nullopt);
  const std::uint64_t reseeds = ReseedCount();
  Randomize();
  EXPECT_EQ(LastSeed(), 7u);
  EXPECT_EQ(ReseedCount(), reseeds + 1);
}

struct UniformCase {
  int N;
  int DrawsPerValue;
};

class RandomIntChiSquareTest : public RandomGeneratorTest,
                               public ::testing::WithParamInterface<UniformCase> {};

// Pearson's chi-square over all n values stays within 5 standard deviations of its expectation
// (n - 1 degrees of freedom, variance 2(n - 1)), from both sides: too even is as suspicious as too
// uneven.
TEST_P(RandomIntChiSquareTest, IsUniformOverZeroToNMinusOne) {
  const UniformCase& c = GetParam();
  Seed(static_cast<std::uint64_t>(c.N) * 31 + 5);
  std::vector<int> counts(static_cast<std::size_t>(c.N));
  const long draws = static_cast<long>(c.N) * c.DrawsPerValue;
  for (long i = 0; i < draws; ++i) {
    const int r = RandomInt(c.N);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, c.N);
    ++counts[static_cast<std::size_t>(r)];
  }
  const double expected = c.DrawsPerValue;
  double chiSquare = 0;
  for (const int count : counts) {
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  const double freedom = c.N - 1;
  EXPECT_LT(chiSquare, freedom + 5 * std::sqrt(2 * freedom));
  EXPECT_GT(chiSquare, freedom - 5 * std::sqrt(2 * freedom));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntChiSquareTest,
                         ::testing::Values(UniformCase{2, 100'000}, UniformCase{10, 10'000},
                                           UniformCase{312, 1'000}, UniformCase{3333, 300},
                                           UniformCase{10'000, 100}));

TEST_F(RandomGeneratorTest, RandomIntOfOneIsAlwaysZero) {
  Seed(3);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomInt(1), 0);
}

// n = 3 * 2^29 is where reducing 32 random bits is most visibly biased: taking them modulo n puts
// 3/4 instead of 2/3 of the draws below 2^30, and scaling them without rejection gives the three
// residues mod 3 weights 3:3:2. An unbiased draw shows neither.
TEST_F(RandomGeneratorTest, RandomIntHasNoReductionBiasForLargeRanges) {
  constexpr int kRange = 3 << 29;
  constexpr int kDraws = 300'000;
  Seed(17);
  int below = 0;
  int residues[3] = {0, 0, 0};
  for (int i = 0; i < kDraws; ++i) {
    const int r = RandomInt(kRange);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, kRange);
    below += r < (1 << 30) ? 1 : 0;
    ++residues[r % 3];
  }
  const double n = kDraws;
  EXPECT_NEAR(below / n, 2.0 / 3.0, 5 * std::sqrt(2.0 / 9.0 / n));
  for (const int count : residues) {
    EXPECT_NEAR(count / n, 1.0 / 3.0, 5 * std::sqrt(2.0 / 9.0 / n));
  }
}

}  // namespace
}  // namespace trelvane
