// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drawing keeps for the charts, for both projects' trains: the noise, the pulses' values
// and the three ranges, and the views that give back the signal, the noise and the received train
// sample for sample, bit for bit.
#include "common/core/drawn_train.h"
#include "project_one/core/antipodal_signals.h"
#include "project_two/core/on_off_signals.h"
#include "pulse_train_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace trelvane {
namespace {

// Smallest and largest finite value with 0, the slow way.
std::pair<double, double> PlainRange(const SampleArray& values) {
  double lowest = 0;
  double highest = 0;
  for (const double value : values) {
    if (!std::isfinite(value)) continue;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  return {lowest, highest};
}

std::pair<double, double> RangeOf(const FiniteRange& range) {
  return {range.Lowest(), range.Highest()};
}

struct DrawnCase {
  const char* Name;
  bool OnOff;
  int Samples;
  int Length;
  int Value;
  double Mean;
  double Deviation;
};

class DrawnTrainTest : public PulseTrainTest, public ::testing::WithParamInterface<DrawnCase> {
 protected:
  // The train, drawn or only generated, from the same seed.
  void Generate(const DrawnCase& c, DrawnTrain* drawn) {
    SetRandomizeSeedForTesting(2468);
    if (c.OnOff) {
      if (drawn != nullptr) {
        CreateOnOffSignals(
            {.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = 0.32},
            {c.Samples, c.Length}, {signal, received}, *drawn);
      } else {
        CreateOnOffSignals(
            {.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation, .P1S = 0.32},
            {c.Samples, c.Length}, {signal, received}, noise);
      }
    } else if (drawn != nullptr) {
      CreateAntipodalSignals({.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation},
                             {c.Samples, c.Length}, {signal, received}, *drawn);
    } else {
      CreateAntipodalSignals({.PulseValue = c.Value, .MeanS = c.Mean, .StdS = c.Deviation},
                             {c.Samples, c.Length}, {signal, received}, noise);
    }
  }
};

// The drawn train holds exactly the noise the generation drew and one value per pulse; its views
// give back the signal, the noise and the received train of the same generation, one value at a
// time and read in chunks that start and end inside pulses; the ranges are those of the arrays.
TEST_P(DrawnTrainTest, ViewsGiveBackTheGeneratedTrainsAndTheirRanges) {
  const DrawnCase& c = GetParam();
  Generate(c, nullptr);
  const SampleArray expectedSignal = signal;
  const SampleArray expectedReceived = received;

  const auto drawn = std::make_shared<DrawnTrain>();
  drawn->Noise.assign(3, 7.0);  // a previous drawing, replaced
  Generate(c, drawn.get());
  EXPECT_EQ(signal, expectedSignal);
  EXPECT_EQ(received, expectedReceived);
  EXPECT_EQ(drawn->Noise, noise);
  EXPECT_EQ(drawn->PulseLength, c.Length);
  ASSERT_EQ(drawn->PulseValues.size(), static_cast<std::size_t>(c.Samples / c.Length));

  const DrawnSignal drawnSignal(drawn);
  const DrawnNoise drawnNoise(drawn);
  const DrawnReceived drawnReceived(drawn);
  const std::pair<const SampleSource*, const SampleArray*> views[] = {
      {&drawnSignal, &signal}, {&drawnNoise, &noise}, {&drawnReceived, &received}};
  for (const auto& [view, expected] : views) {
    ASSERT_EQ(view->Count(), expected->size());
    for (std::size_t i = 0; i < expected->size(); ++i) {
      ASSERT_EQ(view->Value(i), (*expected)[i]) << i;
    }
    std::vector<double> chunk(std::min<std::size_t>(expected->size() - 3, 1000));
    view->Read(3, chunk);
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), expected->begin() + 3));
  }
  EXPECT_EQ(RangeOf(*drawnSignal.KnownRange()), PlainRange(signal));
  EXPECT_EQ(RangeOf(*drawnNoise.KnownRange()), PlainRange(noise));
  EXPECT_EQ(RangeOf(*drawnReceived.KnownRange()), PlainRange(received));
}

INSTANTIATE_TEST_SUITE_P(
    Trains, DrawnTrainTest,
    ::testing::Values(DrawnCase{"AntipodalDefaults", false, 10000, 5, 2, 0.0, 1.414},
                      DrawnCase{"AntipodalLongPulses", false, 9900, 99, 100, 3.0, 0.5},
                      DrawnCase{"AntipodalOverflowing", false, 10000, 5, 2, -1e300, 1e308},
                      DrawnCase{"OnOffDefaults", true, 10000, 5, 5, 0.0, 1.414},
                      DrawnCase{"OnOffOddLength", true, 7007, 7, 1, -2.0, 0.25},
                      DrawnCase{"OnOffNoiseless", true, 10000, 5, 5, 0.5, 0.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
}  // namespace trelvane
