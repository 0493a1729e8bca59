// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Histogram" page of both windows: what it shows before a run, a seeded run's histogram
// against a count of the same train's decision values made apart, the chi-square label, the
// test's power against a wrong deviation, the chart's export and its palette.
#include "common/core/decision_histogram.h"
#include "common/ui/active_palette.h"
#include "common/ui/chart_export.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "common/window/histogram_page.h"
#include "curves_test_support.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_one/core/antipodal_receiver.h"
#include "project_two/core/on_off_receiver.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace trelvane {
namespace {

using testing::LocaleName;
using testing::MenuAction;
using testing::MessageRecorder;
using testing::PointAndCommaLocales;
using testing::ScopedLocale;
using testing::UseSeed;

struct RunCase {
  bool ProjectTwo;
  int SamplesPerPulse;
};

std::unique_ptr<ExerciseWindow> MakeWindow(bool projectTwo) {
  if (projectTwo) return std::make_unique<TForm2>();
  return std::make_unique<TForm1>();
}

std::unique_ptr<Receiver> MakeReceiver(bool projectTwo) {
  if (projectTwo) return std::make_unique<OnOffReceiver>();
  return std::make_unique<AntipodalReceiver>();
}

// The decision values of the train the window holds, counted apart in the same bins: each pulse's
// first sample, or the mean of its first SamplesPerPulse samples, under its signal's level.
DecisionHistogram CountDecisionValues(const ExerciseWindow& form, const DecisionHistogram& shape) {
  const auto levels = shape.Levels();
  DecisionHistogram counted(shape.Edges(), levels[0], levels[1]);
  const auto length = static_cast<std::size_t>(form.PulseLength);
  for (std::size_t first = 0; first < form.Received.size(); first += length) {
    double sum = 0;
    for (int j = 0; j < form.SamplesPerPulse; ++j) sum += form.Received[first + j];
    const double value = form.SamplesPerPulse == 1
                             ? form.Received[first]
                             : sum / static_cast<double>(form.SamplesPerPulse);
    counted.Add(form.Signal[first], value);
  }
  return counted;
}

class HistogramRun : public ::testing::TestWithParam<QLocale> {
 protected:
  HistogramRun() : locale_(GetParam()) {}

  ScopedLocale locale_;
  MessageRecorder messages_;
};

TEST_P(HistogramRun, BeforeAnyRunThePageSaysSo) {
  for (const bool projectTwo : {false, true}) {
    const auto form = MakeWindow(projectTwo);
    const HistogramPage& page = *form->TabSheet5;
    EXPECT_EQ(form->PageControl1->tabText(form->PageControl1->count() - 1), "Histogram");
    EXPECT_EQ(form->PageControl1->widget(form->PageControl1->count() - 1), &page);
    EXPECT_EQ(page.LabelNoRun->text(), kNoHistogramText);
    EXPECT_FALSE(page.LabelNoRun->isHidden());
    EXPECT_TRUE(page.LowerHistogramSeries->Points().empty());
    EXPECT_TRUE(page.LabelChiSquare->isHidden());
    EXPECT_FALSE(page.Histogram().has_value());
  }
}

// A seeded 1,000,000-sample run of each window, with one sample deciding (where a resend of
// Project #1 overwrites it) and with three averaged: the page's counts equal a count of the
// decision values of the same train drawn again with the same seed by "Draw Signals", the label
// shows the test, which the run's own law passes, and which a law of a deviation 10 % off fails.
TEST_P(HistogramRun, CountsTheRunsDecisionValuesAndTestsThemAgainstTheExactLaw) {
  for (const RunCase c :
       {RunCase{false, 1}, RunCase{false, 3}, RunCase{true, 1}, RunCase{true, 3}}) {
    SCOPED_TRACE(std::string(c.ProjectTwo ? "Project #2" : "Project #1") + ", samples/pulse " +
                 std::to_string(c.SamplesPerPulse));
    const auto form = MakeWindow(c.ProjectTwo);
    const HistogramPage& page = *form->TabSheet5;
    form->SpinEditSamples->SetValue(1'000'000);
    form->SpinEditSamplesPerPulse->SetValue(c.SamplesPerPulse);
    UseSeed(*form, 20261217);
    form->SimulationBtn->click();
    ASSERT_TRUE(page.Histogram().has_value());
    const DecisionHistogram run = *page.Histogram();
    const ReceiverSettings settings = form->SimulationSettingsOf(form->MeanS, form->StdS);
    const double upper = form->PulseValue;
    const double lower = c.ProjectTwo ? 0.0 : -upper;
    const HistogramEdges edges = HistogramEdgesFor(settings, lower, upper);
    EXPECT_EQ(run.Edges().Low, edges.Low);
    EXPECT_EQ(run.Edges().Width, edges.Width);
    EXPECT_EQ(run.Edges().Bins, edges.Bins);
    EXPECT_EQ(run.Total(), 1'000'000 / form->PulseLength);

    form->CreateSignalsBtn->click();
    EXPECT_EQ(run.Cells(), CountDecisionValues(*form, run).Cells());

    ASSERT_TRUE(page.Test().has_value());
    const PearsonTest& test = *page.Test();
    ASSERT_TRUE(test.PValue.has_value());
    EXPECT_GT(*test.PValue, 0.001) << test.ChiSquare << " with " << test.DegreesOfFreedom;
    EXPECT_GT(test.DegreesOfFreedom, 50);
    // Four significant digits shown; every digit in the tooltip's first line and "Copy".
    EXPECT_EQ(page.LabelChiSquare->text(), "chi-square = " + ReadableToStr(test.ChiSquare) +
                                               " , p = " + ReadableToStr(*test.PValue));
    const QString full =
        "chi-square = " + FloatToStr(test.ChiSquare) + " , p = " + FloatToStr(*test.PValue);
    EXPECT_EQ(page.LabelChiSquare->toolTip().section('\n', 0, 0), full);
    EXPECT_EQ(ValueCopyText(*page.LabelChiSquare), full);
    EXPECT_FALSE(page.LabelChiSquare->isHidden());
    EXPECT_TRUE(page.LabelNoRun->isHidden());

    const auto receiver = MakeReceiver(c.ProjectTwo);
    for (const double factor : {0.9, 1.1}) {
      const HistogramTheory wrong =
          receiver->ExactHistogram(form->SimulationSettingsOf(form->MeanS, form->StdS * factor));
      const PearsonTest off = TestHistogram(run, wrong);
      ASSERT_TRUE(off.PValue.has_value());
      EXPECT_LT(*off.PValue, 1e-6) << factor;
    }
    EXPECT_TRUE(messages_.Messages().isEmpty());
  }
}

// The steps drawn are the run's densities, whose area with the pulses beyond the range is 1; the
// thresholds stand where the receiver decides.
TEST_P(HistogramRun, ChartDrawsTheDensitiesAndTheThresholds) {
  TForm1 form;
  const HistogramPage& page = *form.TabSheet5;
  form.SimulationBtn->click();
  ASSERT_TRUE(page.Histogram().has_value());
  const DecisionHistogram& run = *page.Histogram();
  const int bins = run.Edges().Bins;
  double area = 0;
  for (int row = 0; row < 2; ++row) {
    const ChartSeries& steps = row == 0 ? *page.LowerHistogramSeries : *page.UpperHistogramSeries;
    ASSERT_EQ(steps.Count(), 2 * bins + 2);
    for (int bin = 0; bin < bins; ++bin) {
      const double density = run.Density(row, bin);
      EXPECT_EQ(steps.Points()[static_cast<std::size_t>(2 * bin + 1)].Y, density);
      EXPECT_EQ(steps.Points()[static_cast<std::size_t>(2 * bin + 2)].Y, density);
      area += density * run.Edges().Width;
    }
    area += static_cast<double>(run.Below(row) + run.Above(row)) / static_cast<double>(run.Total());
  }
  EXPECT_NEAR(area, 1.0, 1e-12);
  std::vector<double> thresholds;
  for (const ChartPoint& point : page.ThresholdSeries->Points()) thresholds.push_back(point.X);
  EXPECT_EQ(thresholds, (std::vector<double>{-form.G1S, form.G1S}));
  EXPECT_GT(page.RegionSeries->Count(), 0);
}

TEST_P(HistogramRun, ChartIsExportableAndFollowsThePalette) {
  TForm2 form;
  const HistogramPage& page = *form.TabSheet5;
  form.SimulationBtn->click();
  EXPECT_NE(MenuAction(*page.HistogramChart, kSaveChartDataText), nullptr);
  EXPECT_NE(MenuAction(*page.HistogramChart, kSaveImageText), nullptr);
  EXPECT_FALSE(page.HistogramChart->toolTip().isEmpty());
  EXPECT_FALSE(page.LabelChiSquare->toolTip().isEmpty());

  UseChartPalette(PaletteChoice::ColourBlindSafe);
  EXPECT_EQ(page.UpperHistogramSeries->SeriesColor(), kColourBlindSafePalette.UpperPulse);
  EXPECT_EQ(page.LowerHistogramSeries->SeriesColor(), kColourBlindSafePalette.LowerPulse);
  for (const ChartPoint& point : page.RegionSeries->Points()) {
    EXPECT_NE(QColor(point.Colour), kChartPalette.Regions.UpperPulseError);
  }
  UseChartPalette(PaletteChoice::Default);
  EXPECT_EQ(page.UpperHistogramSeries->SeriesColor(), kChartPalette.UpperPulse);
}

INSTANTIATE_TEST_SUITE_P(Locales, HistogramRun, PointAndCommaLocales(), LocaleName);

}  // namespace
}  // namespace trelvane
