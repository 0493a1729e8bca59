// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Project #2's receiver at a chosen false-alarm rate, against long double references found
// without the inverse tail: the threshold by bisection of Q, the area under the ROC by
// integrating the ROC itself.
#include "project_two/core/neyman_pearson.h"
#include "project_two/core/on_off_roc.h"
#include "theory_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trelvane {
namespace {

namespace ref = theory_reference;

// The x with Q(x) = p, by bisection in long double: Q falls strictly, so 200 halvings of
// [-40, 40] pin x far below a double's resolution.
long double BisectedInverseQ(long double p) {
  long double low = -40.0L;
  long double high = 40.0L;
  for (int i = 0; i < 200; ++i) {
    const long double middle = (low + high) / 2.0L;
    (ref::Q(middle) > p ? low : high) = middle;
  }
  return (low + high) / 2.0L;
}

// The area under the ROC, the integral of the detection over the false alarms as G runs from
// +inf to -inf: Simpson's rule over G on the noise density, which vanishes past 12 deviations.
long double IntegratedRocArea(long double a, long double m, long double sn) {
  constexpr int kIntervals = 20000;  // even
  const long double from = m - 12.0L * sn;
  const long double to = m + a + 12.0L * sn;
  const long double h = (to - from) / kIntervals;
  long double sum = 0.0L;
  for (int i = 0; i <= kIntervals; ++i) {
    const long double g = from + i * h;
    const long double z = (g - m) / sn;
    const long double falseAlarmDensity = std::exp(-z * z / 2.0L) / (sn * std::sqrt(2.0L * M_PIl));
    const long double detection = ref::Q((g - m - a) / sn);
    const int weight = (i == 0 || i == kIntervals) ? 1 : (i % 2 == 1 ? 4 : 2);
    sum += weight * detection * falseAlarmDensity;
  }
  return sum * h / 3.0L;
}

// The threshold, detection, d' and area at false-alarm rates 1e-1 to 1e-9, for noise with and
// without a mean and decisions on one or several samples (d' uses the averaged deviation).
TEST(NeymanPearsonTest, ThresholdDetectionAndAreaAgreeWithIndependentReferences) {
  for (const ReceiverSettings& settings :
       {ReceiverSettings{2, 0, 1.414, 0, 1}, ReceiverSettings{5, 0.5, 3, 0, 1},
        ReceiverSettings{1, -0.3, 2.5, 0, 10}, ReceiverSettings{3, 0, 15, 0, 50}}) {
    SCOPED_TRACE(::testing::Message()
                 << "A " << settings.PulseValue << " m " << settings.MeanS << " s " << settings.StdS
                 << " n " << settings.SamplesPerPulse);
    const long double sn =
        settings.StdS / std::sqrt(static_cast<long double>(settings.SamplesPerPulse));
    for (int decade = 1; decade <= 9; ++decade) {
      const double rate = std::pow(10.0, -decade);
      const std::optional<NeymanPearsonPoint> point = NeymanPearsonAt(settings, rate);
      ASSERT_TRUE(point.has_value()) << rate;
      const long double z = BisectedInverseQ(rate);
      const auto threshold = static_cast<double>(settings.MeanS + sn * z);
      EXPECT_NEAR(point->Threshold, threshold, 1e-12 * std::fabs(threshold)) << rate;
      // The rate it was asked for, read back from the operating point.
      EXPECT_NEAR(OnOffRocPoint(settings.PulseValue, static_cast<double>(sn),
                                point->Threshold - settings.MeanS)
                          .FalseAlarm /
                      rate,
                  1.0, 1e-12)
          << rate;
      const auto detection = static_cast<double>(ref::Q(z - settings.PulseValue / sn));
      EXPECT_NEAR(point->Detection, detection, 1e-12 * detection) << rate;
    }
    const std::optional<NeymanPearsonPoint> point = NeymanPearsonAt(settings, 1e-3);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->Sensitivity, static_cast<double>(settings.PulseValue / sn),
                1e-15 * point->Sensitivity);
    EXPECT_NEAR(point->RocArea,
                static_cast<double>(IntegratedRocArea(settings.PulseValue, settings.MeanS, sn)),
                1e-9);
  }
}

TEST(NeymanPearsonTest, NoPointOutsideTheRatesOrWithoutNoise) {
  const ReceiverSettings settings{2, 0, 1.414, 0, 1};
  for (const double rate : {0.0, 1.0, -0.5, 2.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(NeymanPearsonAt(settings, rate).has_value()) << rate;
  }
  EXPECT_FALSE(NeymanPearsonAt(ReceiverSettings{2, 0, 0, 0, 1}, 0.01).has_value());
  // A rate of one half puts the threshold on the noise's mean; no distance, an area of 1/2.
  EXPECT_DOUBLE_EQ(NeymanPearsonAt(ReceiverSettings{0, 0.25, 2, 0, 1}, 0.5)->Threshold, 0.25);
  EXPECT_DOUBLE_EQ(NeymanPearsonAt(ReceiverSettings{0, 0.25, 2, 0, 1}, 0.5)->RocArea, 0.5);
}

}  // namespace
}  // namespace trelvane
