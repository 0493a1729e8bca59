// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/number_format.h"
#include "common/core/threshold_sweep.h"
#include "plain_reference.h"
#include "project_one/core/antipodal_analysis.h"
#include "project_two/core/on_off_analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using plain::SameBits;

TEST(LowestOfSweepTest, TakesTheLowestThresholdAmongEqualMinima) {
  struct Case {
    const char* Name;
    std::vector<double> Values;
    std::vector<double> Thresholds;
    double Threshold;
    double Pe;
  };
  const Case cases[] = {
      {"single", {0.3}, {1.0}, 1.0, 0.3},
      {"minimum last", {0.5, 0.4, 0.1}, {0.0, 0.1, 0.2}, 0.2, 0.1},
      {"ascending ties: the first", {0.5, 0.1, 0.3, 0.1, 0.1}, {0.0, 0.1, 0.2, 0.3, 0.4}, 0.1, 0.1},
      // The threshold decides, not the position: descending thresholds take the last tie.
      {"descending ties: the last", {0.1, 0.2, 0.1, 0.1}, {3.0, 2.0, 1.0, -1.0}, -1.0, 0.1},
      {"all zero", {0.0, 0.0, 0.0}, {-0.2, -0.1, 0.0}, -0.2, 0.0},
      // +0 and -0 are equal values: the lower threshold wins whatever the sign of zero.
      {"signed zeros", {0.0, -0.0}, {0.5, 0.2}, 0.2, 0.0},
  };
  for (const Case& c : cases) {
    const ThresholdPe lowest = LowestOfSweep(c.Values, c.Thresholds);
    EXPECT_EQ(lowest.Threshold, c.Threshold) << c.Name;
    EXPECT_EQ(lowest.Pe, c.Pe) << c.Name;
  }
}

TEST(SweepThresholdsTest, VisitsEveryStepInOrderAtStepOverTen) {
  std::vector<double> visited;
  const ThresholdSweep sweep = SweepThresholds(-3, 2, [&](double g1) {
    visited.push_back(g1);
    return 2 * g1;
  });
  const std::vector<double> expected{-3 / 10.0, -2 / 10.0, -1 / 10.0, 0.0, 1 / 10.0, 2 / 10.0};
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(sweep.Thresholds, expected);
  ASSERT_EQ(sweep.Values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sweep.Values[i], 2 * expected[i]);

  const ThresholdSweep none = SweepThresholds(1, 0, [](double) { return 1.0; });
  EXPECT_TRUE(none.Thresholds.empty());
  EXPECT_TRUE(none.Values.empty());
}

// The pure sweeps must give the window's F(G1) bit for bit: each value is the Pe of the plain
// analysis at G1 = step / 10.0.
TEST(ProjectSweepTest, AntipodalSweepIsTheAnalysisAtEveryStep) {
  for (const auto& [mean, std] :
       {std::pair{2.0, 1.41}, std::pair{0.37, 15.0}, std::pair{30.0, 0.5}, std::pair{0.0, 7.77}}) {
    SCOPED_TRACE(::testing::Message() << "Mean " << mean << " Std " << std);
    const ThresholdSweep sweep = SweepAntipodal(mean, std);
    ASSERT_EQ(sweep.Values.size(), 301u);
    ASSERT_EQ(sweep.Thresholds.size(), 301u);
    auto reference = std::make_unique<plain::Antipodal>();
    for (int step = 0; step <= 300; ++step) {
      const auto i = static_cast<std::size_t>(step);
      ASSERT_EQ(sweep.Thresholds[i], step / 10.0);
      plain::Analyse(mean, std, step / 10.0, *reference);
      ASSERT_TRUE(SameBits(sweep.Values[i], reference->Pe)) << "step " << step;
    }
  }
}

TEST(ProjectSweepTest, OnOffSweepIsTheAnalysisAtEveryStep) {
  struct Case {
    double Mean, Std, P1;
  };
  for (const Case& c : {Case{5.0, 1.41, 0.5}, Case{2.37, 15.0, 0.2}, Case{30.0, 0.5, 0.3},
                        Case{0.0, 1.0, 1.0}, Case{12.5, 0.5, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << "Mean " << c.Mean << " Std " << c.Std << " P1 " << c.P1);
    const double p2 = 1 - c.P1;
    const ThresholdSweep sweep = SweepOnOff(c.Mean, c.Std, c.P1, p2);
    ASSERT_EQ(sweep.Values.size(), 441u);
    ASSERT_EQ(sweep.Thresholds.size(), 441u);
    auto reference = std::make_unique<plain::OnOff>();
    for (int step = -140; step <= 300; ++step) {
      const auto i = static_cast<std::size_t>(step + 140);
      ASSERT_EQ(sweep.Thresholds[i], step / 10.0);
      plain::Analyse(c.Mean, c.Std, step / 10.0, c.P1, p2, *reference);
      ASSERT_TRUE(SameBits(sweep.Values[i], reference->Pe)) << "step " << step;
    }
  }
}

// Sweeps past the grid's ends clip their ranges exactly as the analyses do.
TEST(ProjectSweepTest, SweepsBeyondTheGridClipLikeTheAnalyses) {
  for (const auto& [first, last] : {std::pair{-1005, -995}, std::pair{995, 1005}}) {
    SCOPED_TRACE(::testing::Message() << "steps " << first << ".." << last);
    const ThresholdSweep antipodal = SweepAntipodal(2.0, 15.0, first, last);
    const ThresholdSweep onOff = SweepOnOff(5.0, 15.0, 0.3, 0.7, first, last);
    auto antipodalReference = std::make_unique<plain::Antipodal>();
    auto onOffReference = std::make_unique<plain::OnOff>();
    for (int step = first; step <= last; ++step) {
      const auto i = static_cast<std::size_t>(step - first);
      plain::Analyse(2.0, 15.0, step / 10.0, *antipodalReference);
      plain::Analyse(5.0, 15.0, step / 10.0, 0.3, 0.7, *onOffReference);
      EXPECT_TRUE(SameBits(antipodal.Values[i], antipodalReference->Pe)) << "step " << step;
      EXPECT_TRUE(SameBits(onOff.Values[i], onOffReference->Pe)) << "step " << step;
    }
  }
}

// The grid's best threshold as the "System" page's "Min Value" shows it, in the general format.
TEST(ProjectSweepTest, LowestPointIsTheMinValueOfTheSystemPage) {
  struct Case {
    const char* Name;
    ThresholdSweep Sweep;
    std::string Pe;
    std::string Threshold;
  };
  const Case cases[] = {
      {"Project #1 defaults", SweepAntipodal(2.0, 1.41), "0.0366112612278025", "1.2"},
      {"Project #2 defaults", SweepOnOff(5.0, 1.41, 0.5, 0.5), "0.0411095539196551", "2.5"},
      // Every value 0: the lowest threshold of the sweep.
      {"Project #1 vanishing errors", SweepAntipodal(30.0, 0.5), "0", "0"},
      // P1 0: Pe = P2 PE0 reaches 0 at G1 = 19.3, where every tenth of Pdf0 (Std 0.5) has
      // underflowed, and stays 0 up to 30; the first zero is shown.
      {"Project #2 without pulses", SweepOnOff(5.0, 0.5, 0.0, 1.0), "0", "19.3"},
  };
  for (const Case& c : cases) {
    const ThresholdPe lowest = LowestOfSweep(c.Sweep.Values, c.Sweep.Thresholds);
    EXPECT_EQ(FormatGeneral(lowest.Pe, "."), c.Pe) << c.Name;
    EXPECT_EQ(FormatGeneral(lowest.Threshold, "."), c.Threshold) << c.Name;
  }
}

}  // namespace
}  // namespace trelvane
