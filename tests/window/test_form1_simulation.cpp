// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Project #1 window's Simulation page: the alternating train, the send-again decisions, the
// largest and extreme trains and the page's own controls. What both windows' pages share is
// tested for this window too, through simulation_page_cases.h.
#include "project_one/antipodal_window.h"
#include "simulation_page_cases.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using trelvane::testing::AxisRange;
using trelvane::testing::CountPixels;
using trelvane::testing::LocaleName;
using trelvane::testing::Plain;
using trelvane::testing::PointAndCommaLocales;
using trelvane::testing::SeriesValues;
using trelvane::testing::SimulationPageLocaleTest;
using trelvane::testing::SimulationPageTest;
using trelvane::testing::Vertical;

namespace trelvane::testing {

template <>
struct SimulationPageTraits<TForm1> {
  static constexpr int kWidth = 666;
  static constexpr int kGroupHeight = 88;
  static constexpr int kSystemInputX = 114;
  static constexpr int kPulseValue = 2;
  static constexpr double kThreshold = 1.225;
  static constexpr AxisRange kSignalAxis{-3, 3};  // -(PulseValue + 1) to PulseValue + 1
  static QStringList ReportTexts(const TForm1& form) {
    return {form.Label11->text(), form.Label9->text(), form.Label10->text(), form.Label12->text()};
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Form1, SimulationPage, TForm1);

}  // namespace trelvane::testing

namespace {

using Form1Simulation = SimulationPageTest<TForm1>;
using Form1SimulationLocale = SimulationPageLocaleTest<TForm1>;

// The reading of the initial options and the charts are checked by the shared cases; here the
// alternating train and the send-again decisions.
TEST_P(Form1SimulationLocale, DefaultsDrawTheTrainAndDecideTwoThousandPulses) {
  TForm1& form = *form_;
  EXPECT_EQ(ReportTexts(), (QStringList{"Number Of Pulses = -", "Total Errors = -",
                                        "Mean Error = -", "Send Again Requests = -"}));

  form.CreateSignalsBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
  ASSERT_EQ(form.Signal.size(), 10000u);
  for (std::size_t i = 0; i < 10000; ++i) {
    ASSERT_EQ(form.Signal[i], (i / 5) % 2 == 0 ? 2.0 : -2.0) << i;
  }
  EXPECT_EQ(form.Signal[9995], -2.0);  // pulse 1999

  // The seed makes "Simulate" decide the very train that was drawn.
  const std::vector<double> drawn = Plain(form.Received);
  form.SimulationBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty());
  ASSERT_EQ(form.Decisions.size(), 2000u);
  ASSERT_EQ(form.Reconstructed.size(), 10000u);
  int requests = 0;
  int errors = 0;
  for (std::size_t p = 0; p < 2000; ++p) {
    const double v = drawn[5 * p];
    std::int32_t expected = v >= 1.225 ? 2 : -2;
    if (v > -1.225 && v < 1.225) {
      ++requests;
      expected = form.Received[5 * p] >= 0 ? 2 : -2;  // the resent sample replaced the first
    } else {
      ASSERT_EQ(form.Received[5 * p], v) << p;
    }
    ASSERT_EQ(form.Decisions[p], expected) << p;
    errors += expected != form.Signal[5 * p];
  }
  for (std::size_t k = 0; k < 10000; ++k) {
    ASSERT_EQ(form.Reconstructed[k], form.Decisions[k / 5]) << k;
    if (k % 5 != 0) {
      ASSERT_EQ(form.Received[k], drawn[k]) << k;
    }
  }
  EXPECT_GT(requests, 0);
  EXPECT_EQ(form.TotalErrors, errors);
  EXPECT_EQ(form.MeanError, errors / 2000.0);
  EXPECT_EQ(ReportTexts(),
            (QStringList{"Number Of Pulses = 2000", QStringLiteral("Total Errors = %1").arg(errors),
                         L("Mean Error = " + QString::number(errors / 2000.0, 'g', 15)),
                         QStringLiteral("Send Again Requests = %1").arg(requests)}));
  EXPECT_TRUE(form.Gauge1->isHidden());
  // The charts keep the drawn train although the run resent some of its samples.
  EXPECT_EQ(SeriesValues(*form.BarSeries2), drawn);
}

// Without noise a threshold up to the amplitude decides every pulse at once and correctly; one
// above it sends every pulse again, and the resent copy, noiseless too, is decided by its sign.
TEST_P(Form1SimulationLocale, NoiselessTrainsAreDecidedWithoutErrors) {
  struct Case {
    const char* Threshold;
    int SamplesPerPulse;
    bool EveryPulseResent;
  };
  const Case cases[] = {{"1.225", 1, false}, {"2", 1, false},  {"2", 5, false}, {"0", 1, false},
                        {"-1", 1, false},    {"2.5", 1, true}, {"2.5", 5, true}};
  form_->EditMeanS->setText("0");
  form_->EditStdS->setText("0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Threshold);
    form_->EditG1S->setText(L(c.Threshold));
    form_->SpinEditSamplesPerPulse->SetValue(c.SamplesPerPulse);
    form_->SimulationBtn->click();
    ASSERT_TRUE(messages_.Messages().isEmpty());
    EXPECT_EQ(form_->Received, form_->Signal);
    for (std::size_t p = 0; p < 2000; ++p) ASSERT_EQ(form_->Decisions[p], form_->Signal[5 * p]);
    EXPECT_EQ(form_->TotalErrors, 0);
    EXPECT_EQ(form_->MeanError, 0);
    EXPECT_EQ(ReportTexts(),
              (QStringList{
                  "Number Of Pulses = 2000", "Total Errors = 0", "Mean Error = 0",
                  c.EveryPulseResent ? "Send Again Requests = 2000" : "Send Again Requests = 0"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1SimulationLocale, PointAndCommaLocales(), LocaleName);

// Five million samples stay in the charts; a repaint draws the zoomed range only.
TEST_F(Form1Simulation, LargestTrainKeepsEveryPointInTheCharts) {
  form_->SpinEditSamples->SetValue(5000000);
  form_->CreateSignalsBtn->click();
  for (const trelvane::SampleSeries* series :
       {form_->BarSeries3, form_->BarSeries1, form_->BarSeries2}) {
    EXPECT_EQ(series->Count(), 5000000);
  }
  form_->TrackBar1->SetPosition(10000);
  EXPECT_GT(CountPixels(form_->Chart5->Render(662, 112), qRgb(0, 0, 255)), 1000);
  EXPECT_EQ(form_->Signal[4999999], -2.0);
}

// Astronomic but finite noise: values overflow to infinity, averaged pulses to NaN, and still
// nothing crashes, the charts draw their bars and the run reports.
TEST_F(Form1Simulation, ExtremeInputsStillDrawAndDecide) {
  const QPixmap emptySum = form_->Chart4->Render(662, 112);
  form_->EditMeanS->setText("-1e300");
  form_->EditStdS->setText("1e308");
  for (const int samplesPerPulse : {1, 5}) {
    form_->SpinEditSamplesPerPulse->SetValue(samplesPerPulse);
    form_->CreateSignalsBtn->click();
    form_->SimulationBtn->click();
    ASSERT_TRUE(messages_.Messages().isEmpty());
    EXPECT_EQ(form_->Label11->text(), "Number Of Pulses = 2000");
    EXPECT_GE(form_->MeanError, 0);
    EXPECT_LE(form_->MeanError, 1);
    // The automatic axis fits the finite values and the bars' base; infinities are only drawn.
    AxisRange finite{0, 0};
    int infinite = 0;
    for (const double value : SeriesValues(*form_->BarSeries1)) {
      if (!std::isfinite(value)) {
        ++infinite;
        continue;
      }
      finite = {std::min(finite.Minimum, value), std::max(finite.Maximum, value)};
    }
    EXPECT_GT(infinite, 0);
    EXPECT_EQ(Vertical(*form_->Chart3), finite);
    EXPECT_GT(CountPixels(form_->Chart5->Render(662, 112), qRgb(0, 0, 255)), 1000);
    EXPECT_GT(CountPixels(form_->Chart3->Render(662, 112), qRgb(255, 0, 0)), 5000);
    EXPECT_GT(CountPixels(form_->Chart4->Render(662, 112), qRgb(0, 0, 0)),
              CountPixels(emptySum, qRgb(0, 0, 0)) + 5000);
  }
}

// What the shared cases leave out: the threshold and samples-per-pulse labels' names, the initial
// pulse value and the result labels.
TEST_F(Form1Simulation, OwnControlsCarryTheirNamesCaptionsAndPlaces) {
  const std::pair<const char*, const char*> captions[] = {{"Label7", "Threshold (G1) :"},
                                                          {"Label8", "Samples / Pulse :"}};
  for (const auto& [name, caption] : captions) {
    const auto* label = form_->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), caption);
  }
  EXPECT_EQ(form_->SpinEditPulseValue->Value(), 2);
  EXPECT_EQ(form_->Label11->pos(), QPoint(8, 488));
  EXPECT_EQ(form_->Label12->pos(), QPoint(200, 488));
  EXPECT_EQ(form_->Label10->pos(), QPoint(8, 520));
}

}  // namespace
