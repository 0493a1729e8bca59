// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/decision_histogram.h"
#include "common/core/receiver_settings.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "project_two/core/on_off_detection.h"
#include "pulse_train_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace trelvane {
namespace {

// Decision values are counted per level into equal bins, with one cell below and one above the
// range. Small hand-made lists fix the rules for edges and totals, a block count is held against
// one Add per value, and the histogram gathered during a simulated run is held against a recount
// of the received samples. Ranges, expected cells and densities are checked against closed
// formulas. The run tests work on the fixture's sample arrays, so the order of simulating, seeding
// again and recounting matters.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Four bins of 0.5 from 0 to 2, the levels 0 and 1.
DecisionHistogram SmallHistogram() {
  return DecisionHistogram({.Low = 0, .Width = 0.5, .Bins = 4}, 0, 1);
}

struct Counted {
  double Level;
  double Value;
};

// Bins hold their lower edge and not their upper one: 0.5 goes to bin 1 and 2.0 counts as above.
// NaN also counts as above, so it stays in the totals. The upper level thus gets 1 below, bins 2,
// 1, 0, 1 and 2 above, 7 in all.
TEST(DecisionHistogram, CountsEachValueInItsLevelsBinOrBeyondTheRange) {
  DecisionHistogram histogram = SmallHistogram();
  const std::vector<Counted> values{
      {1, -0.1}, {1, 0.0}, {1, 0.49}, {1, 0.5},  {1, 1.99}, {1, 2.0}, {1, kNaN},  // upper level
      {0, 1.0},  {0, 5.0}, {0, -3.0}, {0, 1.25},                                  // lower level
  };
  for (const Counted& value : values) histogram.Add(value.Level, value.Value);

  struct Row {
    int Below;
    std::vector<int> Bins;
    int Above;
  };
  const Row expected[2] = {{1, {0, 0, 2, 0}, 1}, {1, {2, 1, 0, 1}, 2}};
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(histogram.Below(row), expected[row].Below) << row;
    EXPECT_EQ(histogram.Above(row), expected[row].Above) << row;
    for (int bin = 0; bin < 4; ++bin) {
      EXPECT_EQ(histogram.Count(row, bin), expected[row].Bins[static_cast<std::size_t>(bin)])
          << row << ", " << bin;
    }
  }
  EXPECT_EQ(histogram.LevelTotal(0), 4);
  EXPECT_EQ(histogram.LevelTotal(1), 7);
  EXPECT_EQ(histogram.Total(), 11);
  // Cells: each level's below, bins and above, lower level first.
  EXPECT_EQ(histogram.Cells(), (std::vector<double>{1, 0, 0, 2, 0, 1, 1, 2, 1, 0, 1, 2}));
}

TEST(DecisionHistogram, AreaOfBothLevelsIsTheShareOfPulsesInsideTheRange) {
  DecisionHistogram histogram = SmallHistogram();
  // Four of the six values lie in 0 to 2; 9.0 and -1.0 fall outside but still count in the
  // divisor. Both levels are divided by the common total of 6, so their areas add up to 4/6 and
  // not to 1 each.
  const std::vector<Counted> values{{0, 0.1}, {0, 0.2}, {0, 1.7}, {1, 1.1}, {1, 9.0}, {0, -1.0}};
  for (const Counted& value : values) histogram.Add(value.Level, value.Value);
  double area = 0;
  for (int row = 0; row < 2; ++row) {
    for (int bin = 0; bin < 4; ++bin) area += histogram.Density(row, bin) * 0.5;
  }
  EXPECT_NEAR(area, 4.0 / 6.0, 1e-15);
  EXPECT_DOUBLE_EQ(histogram.Density(0, 0), 2.0 / (6.0 * 0.5));
  // An empty histogram has no total to divide by and must give 0, not NaN.
  EXPECT_EQ(DecisionHistogram().Density(0, 0), 0.0);
  // A whole level at once gives each bin bit for bit as one bin at a time.
  for (int row = 0; row < 2; ++row) {
    const std::vector<double> densities = histogram.Densities(row);
    ASSERT_EQ(densities.size(), 4u);
    for (int bin = 0; bin < 4; ++bin) EXPECT_EQ(densities[bin], histogram.Density(row, bin));
  }
}

// A block counts exactly as one Add per value, whichever path the processor takes: values on and
// within rounding of the edges, beyond both ends, NaN, infinities, both levels, strided levels and
// values as a run lays them out, and counts that are not a multiple of the vector width.
TEST(DecisionHistogram, BlocksCountAsOneAddPerValue) {
  // The range is -7.5 to 7.5. A width of 0.15 has no exact binary form, so edges carry rounding,
  // and values near them show where two ways of finding the bin differ.
  const HistogramEdges edges{.Low = -7.5, .Width = 0.15, .Bins = 100};
  std::vector<double> special{-7.5,
                              std::nextafter(-7.5, 0.0),
                              std::nextafter(-7.5, -8.0),
                              7.5,
                              std::nextafter(7.5, 0.0),
                              std::nextafter(7.5, 8.0),
                              0.0,
                              -0.0,
                              kNaN,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
  // Edges -10 to 110 reach ten bins past either end. i % 3 keeps the sign of i, so the offsets run
  // from -2e-16 to 2e-16; they vanish in rounding at the large edges and matter near 0.
  for (int i = -60; i <= 60; ++i) special.push_back(edges.Edge(50 + i) + (i % 3) * 1e-16);
  for (const int stride : {1, 2, 5}) {
    for (const int count : {0, 1, 3, 4, 7, 131, 300}) {
      // Gaps between strided values hold 123.0, which lies above the range, and level 0.0, which
      // is neither level, so reading a gap in place of a value would skew the cells.
      std::vector<double> values(static_cast<std::size_t>(count * stride), 123.0);
      std::vector<double> levels(values.size(), 0.0);
      for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i * stride);
        const int round = i / static_cast<int>(special.size());  // later rounds are shifted
        values[at] = special[static_cast<std::size_t>(i) % special.size()] + 0.01 * round;
        // Every third value is on the lower level, so any four neighbours mix both levels.
        levels[at] = (i * 7 % 3 == 0) ? -2.0 : 2.0;
      }
      DecisionHistogram byValue(edges, -2.0, 2.0);
      DecisionHistogram byBlock(edges, -2.0, 2.0);
      for (int i = 0; i < count; ++i) {
        byValue.Add(levels[static_cast<std::size_t>(i * stride)],
                    values[static_cast<std::size_t>(i * stride)]);
      }
      byBlock.AddBlock(levels.data(), stride, values.data(), stride, count);
      EXPECT_EQ(byBlock.Cells(), byValue.Cells()) << "stride " << stride << ", count " << count;
    }
  }
}

// Run settings with the range expected for them. Lower and Upper are the levels before the noise
// mean is added; Low and High are the ends of the range. Bins of 0 means no histogram is laid out,
// as with an infinite deviation, and the ends are then not compared.
struct EdgesCase {
  const char* Name;
  ReceiverSettings Settings;
  double Lower;
  double Upper;
  double Low;
  double High;
  int Bins;
};

class HistogramEdgesForRun : public ::testing::TestWithParam<EdgesCase> {};

TEST_P(HistogramEdgesForRun, ReachSixDeviationsBeyondBothCentres) {
  const EdgesCase& c = GetParam();
  const HistogramEdges edges = HistogramEdgesFor(c.Settings, c.Lower, c.Upper);
  EXPECT_EQ(edges.Bins, c.Bins);
  if (c.Bins == 0) return;
  EXPECT_NEAR(edges.Low, c.Low, 1e-12);
  // Bins and both ends together fix the width: in the first case 14 / 117 is about 0.1197, just
  // under 0.12.
  EXPECT_NEAR(edges.High(), c.High, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistogramEdgesForRun,
    ::testing::Values(
        // Deviation 2 / sqrt(4) = 1: -0.5 - 6 to 1.5 + 6 in bins of 0.12 (ceil(14 / 0.12) = 117).
        EdgesCase{"Averaged",
                  {.PulseValue = 1, .MeanS = 0.5, .StdS = 2, .SamplesPerPulse = 4},
                  -1,
                  1,
                  -6.5,
                  7.5,
                  117},
        // A negative deviation is the same law as its absolute value.
        EdgesCase{"NegativeDeviation",
                  {.PulseValue = 2, .MeanS = 0, .StdS = -1, .SamplesPerPulse = 1},
                  0,
                  2,
                  -6,
                  8,
                  117},
        // Without noise every value is a centre: a reach of 1 either side, bins of 0.02.
        EdgesCase{"NoNoise",
                  {.PulseValue = 1, .MeanS = 0, .StdS = 0, .SamplesPerPulse = 1},
                  0,
                  1,
                  -1,
                  2,
                  150},
        // Levels far apart in deviations: the bins widen to stay within the bound.
        EdgesCase{"Capped",
                  {.PulseValue = 100, .MeanS = 0, .StdS = 0.01, .SamplesPerPulse = 1},
                  -100,
                  100,
                  -100.06,
                  100.06,
                  kMaxHistogramBins},
        EdgesCase{"InfiniteDeviation",
                  {.PulseValue = 1,
                   .MeanS = 0,
                   .StdS = std::numeric_limits<double>::infinity(),
                   .SamplesPerPulse = 1},
                  0,
                  1,
                  0,
                  0,
                  0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(ExpectedCells, SplitEachLevelsShareOverItsCells) {
  DecisionHistogram histogram({.Low = -2, .Width = 1, .Bins = 4}, -1, 1);
  // 10 values go to the upper level and 20 to the lower, yet the expectation follows the weights:
  // 30 * 0.25 = 7.5 and 30 * 0.75 = 22.5. It takes the total from the histogram, not the counts
  // per level.
  for (int i = 0; i < 30; ++i) histogram.Add(i % 3 == 0 ? 1 : -1, 0.0);
  const std::array<LevelLaw, 2> levels{LevelLaw{.Weight = 0.25, .Law = {-1, 1}},
                                       LevelLaw{.Weight = 0.75, .Law = {1, 1}}};
  const std::vector<double> expected = ExpectedCells(histogram, levels);
  ASSERT_EQ(expected.size(), 12u);
  EXPECT_NEAR(std::accumulate(expected.begin(), expected.begin() + 6, 0.0), 7.5, 1e-12);
  EXPECT_NEAR(std::accumulate(expected.begin() + 6, expected.end(), 0.0), 22.5, 1e-12);
  // The lower level's bin [-1, 0): Phi(1) - Phi(0) of its 7.5 pulses; its share below -2: Phi(-1).
  EXPECT_NEAR(expected[2], 7.5 * (Phi(1) - 0.5), 1e-12);
  EXPECT_NEAR(expected[0], 7.5 * Phi(-1), 1e-12);
  // Cell 11 is the upper level's share above 2, one deviation over its mean of 1: 1 - Phi(1) =
  // Phi(-1), about 0.159, which gives 3.57 pulses.
  EXPECT_NEAR(expected[11], 22.5 * Phi(-1), 1e-12);
}

TEST(WeightedDensity, IsTheWeightedNormalDensity) {
  const LevelLaw level{.Weight = 0.3, .Law = {2, 0.5}};
  EXPECT_NEAR(WeightedDensity(level, 2), 0.3 / (0.5 * std::sqrt(2 * M_PI)), 1e-15);
  // 3 lies two deviations of 0.5 from the mean 2, and exp(-2^2 / 2) is exp(-2).
  EXPECT_NEAR(WeightedDensity(level, 3), 0.3 * std::exp(-2.0) / (0.5 * std::sqrt(2 * M_PI)), 1e-15);
  // A law without spread gives 0 even at its centre, where the formula would divide by 0.
  EXPECT_EQ(WeightedDensity({.Weight = 1, .Law = {2, 0}}, 2), 0.0);
}

// The histogram a one-pass run collects against a count of the decision values of the same train
// generated apart and read before any decision: the value of each pulse before a resend
// overwrites it (one sample deciding) or its mean (several).
class CollectedWhileDeciding : public PulseTrainTest, public ::testing::WithParamInterface<int> {};

// Recounts the values from the samples, taking the edges and levels from shape but not its counts.
// received must hold whole pulses, with SamplesPerPulse no larger than pulseLength, or the inner
// loop reads into the next pulse. The cells are compared exactly, so a sum rounded differently
// from the receiver's could move a value near an edge by one bin.
std::vector<double> ReferenceCounts(const ReceiverSettings& settings, const SampleArray& signal,
                                    const SampleArray& received, int pulseLength,
                                    const DecisionHistogram& shape) {
  const auto levels = shape.Levels();
  DecisionHistogram reference(shape.Edges(), levels[0], levels[1]);
  const auto length = static_cast<std::size_t>(pulseLength);
  for (std::size_t first = 0; first < received.size(); first += length) {
    double sum = 0;
    for (int j = 0; j < settings.SamplesPerPulse; ++j) sum += received[first + j];
    const double value = settings.SamplesPerPulse == 1
                             ? received[first]
                             : sum / static_cast<double>(settings.SamplesPerPulse);
    reference.Add(signal[first], value);
  }
  return reference.Cells();
}

TEST_P(CollectedWhileDeciding, AntipodalCountsTheValuesBeforeAnyResend) {
  const ReceiverSettings settings{
      .PulseValue = 1, .MeanS = 0.1, .StdS = 1.414, .G1S = 1.225, .SamplesPerPulse = GetParam()};
  const TrainShape train{60'000, 4};
  DecisionHistogram collected(HistogramEdgesFor(settings, -1, 1), -1, 1);
  SetRandomizeSeedForTesting(77);
  const AntipodalOutcome outcome = SimulateAntipodal(settings, train, {signal, received},
                                                     {decisions, reconstructed}, {}, &collected);
  ASSERT_GT(outcome.SendAgainRequests, 1000);  // resends did overwrite values
  // The same seed draws the same train again, and the call below overwrites received with it. This
  // undoes the resends, so it has to come after the simulation and before the recount.
  SetRandomizeSeedForTesting(77);
  CreateAntipodalSignals(settings, train, {signal, received}, noise);
  EXPECT_EQ(collected.Cells(), ReferenceCounts(settings, signal, received, 4, collected));
  EXPECT_EQ(collected.Total(), 15'000);
}

TEST_P(CollectedWhileDeciding, OnOffCountsEveryValueUnderItsLevel) {
  const ReceiverSettings settings{.PulseValue = 3,
                                  .MeanS = -0.2,
                                  .StdS = 2,
                                  .G1S = 1.5,
                                  .SamplesPerPulse = GetParam(),
                                  .P1S = 0.3};
  const TrainShape train{60'000, 4};
  DecisionHistogram collected(HistogramEdgesFor(settings, 0, 3), 0, 3);
  SetRandomizeSeedForTesting(78);
  const OnOffOutcome outcome = SimulateOnOff(settings, train, {signal, received},
                                             {decisions, reconstructed}, {}, &collected);
  EXPECT_EQ(collected.LevelTotal(1), outcome.Counts.Ones);
  EXPECT_EQ(collected.LevelTotal(0), outcome.Counts.Zeros);
  // received is read as the simulation left it, with no second generation as in the antipodal
  // test; this works only while deciding changes no sample that the recount reads.
  EXPECT_EQ(collected.Cells(), ReferenceCounts(settings, signal, received, 4, collected));
}

// 1 takes the branch that reads a pulse's first sample, 3 the mean of three, with the fourth
// sample of each pulse left out.
INSTANTIATE_TEST_SUITE_P(SamplesPerPulse, CollectedWhileDeciding, ::testing::Values(1, 3));

}  // namespace
}  // namespace trelvane
