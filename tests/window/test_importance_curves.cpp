// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Curves page's methods and stops: importance-sampled points drawn as squares whose
// intervals hold the exact curve far below where plain points reach, each within its relative
// error and pulses; a plain run stopped at a relative error; the page's new controls set by
// exercise files, radio buttons unchecked too.
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

struct WindowCase {
  std::string Name;
  std::function<std::unique_ptr<ExerciseWindow>()> Make;
  bool SendAgain = false;
};

const WindowCase kWindows[] = {
    {"Project #1", [] { return std::make_unique<TForm1>(); }, true},
    {"Project #2", [] { return std::make_unique<TForm2>(); }, false},
};

double ValueAt(const ChartSeries& series, double x) {
  for (const ChartPoint& point : series.Points()) {
    if (point.X == x) return point.Y;
  }
  ADD_FAILURE() << "no point at " << x;
  return 0;
}

class ImportanceCurves : public ::testing::TestWithParam<QLocale> {
 protected:
  QString L(const QString& text) const { return Localised(text, GetParam()); }

  ScopedLocale locale_{GetParam()};
  MessageRecorder messages_;
};

TEST_P(ImportanceCurves, PointsHoldTheExactCurveDownToRareErrorsWithFewPulses) {
  constexpr int kMaxPulses = 100'000;
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<ExerciseWindow> form = c.Make();
    CurvesPage& page = *form->TabSheet4;
    UseSeed(*form, 21);
    SetCurve(*form, L("0"), L("26"), L("2"), kMaxPulses);
    page.RadioImportance->click();
    EXPECT_TRUE(page.CheckBoxPrecisionStop->isChecked());  // choosing the method checks its stop
    EXPECT_EQ(page.EditRelativeError->text(), L("10"));
    form->PageControl1->setCurrentWidget(&page);
    page.RunCurveBtn->click();
    ASSERT_TRUE(WaitForCurveRun(*form));

    const CurvePoints& run = page.SimulatedPoints();
    ASSERT_EQ(run.Estimates.size(), 14U);
    EXPECT_EQ(page.SimulatedErrorSeries->Count(), 0);
    EXPECT_EQ(page.ErrorBoundSeries->Count(), 0);
    ASSERT_EQ(page.ImportanceErrorSeries->Count(), 14);
    if (c.SendAgain) {
      EXPECT_EQ(page.ImportanceSendAgainSeries->Count(), 14);
    }
    // The rarest point lies far below what a plain run of this many pulses could show.
    EXPECT_LT(ValueAt(*page.ExactErrorSeries, 26), 1e-9);
    for (std::size_t i = 0; i < run.Estimates.size(); ++i) {
      const CurvePointEstimate& point = run.Estimates[i];
      const double exact = ValueAt(*page.ExactErrorSeries, run.X[i]);
      EXPECT_EQ(point.Method, PointMethod::Importance);
      EXPECT_TRUE(point.TargetMet) << run.X[i];
      EXPECT_LE(point.Error.RelativeError, 0.1) << run.X[i];
      EXPECT_LE(point.Pulses, kMaxPulses) << run.X[i];
      // The 95 % interval widened twofold about the estimate (near a 99.99 % one): fourteen points
      // may miss a 95 % interval once by chance, and would still say little more.
      const RatioPoint& e = point.Error;
      EXPECT_LE(e.Ratio - 2 * (e.Ratio - e.Interval.Low), exact) << run.X[i];
      EXPECT_GE(e.Ratio + 2 * (e.Interval.High - e.Ratio), exact) << run.X[i];
    }
    EXPECT_TRUE(page.LabelCurveStatus->text().contains("(plain Monte-Carlo: "))
        << page.LabelCurveStatus->text().toStdString();
    const QStringList lines = CsvLines(page.DataTable());
    EXPECT_TRUE(lines.front().endsWith(",Simulated method"));
    EXPECT_TRUE(lines.at(14).endsWith(",importance")) << lines.at(14).toStdString();
  }
  EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
}

// A plain run stopped at a relative error stops each point at the errors that give it.
TEST_P(ImportanceCurves, PlainPointsStopAtTheirRelativeError) {
  TForm2 form;
  CurvesPage& page = *form.TabSheet4;
  UseSeed(form, 4);
  SetCurve(form, L("0"), L("4"), L("2"), 10'000'000);
  page.CheckBoxPrecisionStop->setChecked(true);
  page.EditRelativeError->setText(L("20"));
  form.PageControl1->setCurrentWidget(&page);
  page.RunCurveBtn->click();
  ASSERT_TRUE(WaitForCurveRun(form));
  for (const CurvePointEstimate& point : page.SimulatedPoints().Estimates) {
    EXPECT_EQ(point.Method, PointMethod::Plain);
    EXPECT_TRUE(point.StoppedAtErrorLimit);
    EXPECT_GE(point.Counts.Errors, 25);  // 1 / 0.2^2
    EXPECT_LE(point.Error.RelativeError, 0.2);
  }
  EXPECT_EQ(page.LabelCurveStatus->text(), "3 points simulated, 3 stopped early");
}

TEST_P(ImportanceCurves, ARelativeErrorOutsideItsRangeIsRefused) {
  TForm1 form;
  CurvesPage& page = *form.TabSheet4;
  page.CheckBoxPrecisionStop->setChecked(true);
  for (const QString& text : {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("-5"),
                              QStringLiteral("ten"), QString()}) {
    page.EditRelativeError->setText(L(text));
    page.RunCurveBtn->click();
    EXPECT_FALSE(form.CurveRunning()) << text.toStdString();
  }
  ASSERT_EQ(messages_.Messages().size(), 5);
  EXPECT_EQ(messages_.Messages().at(0),
            "\"Relative error to stop a point at (%)\" must lie above 0 and below 100");
  EXPECT_TRUE(messages_.Messages().at(3).startsWith("\"Relative error to stop a point at (%)\": "));
  // Unchecked, the stop is not read.
  page.CheckBoxPrecisionStop->setChecked(false);
  UseSeed(form, 1);
  SetCurve(form, L("0"), L("0"), L("1"), 1000);
  page.RunCurveBtn->click();
  EXPECT_TRUE(WaitForCurveRun(form));
  EXPECT_EQ(messages_.Messages().size(), 5);
}

INSTANTIATE_TEST_SUITE_P(Locales, ImportanceCurves, PointAndCommaLocales(), LocaleName);

// Exercise settings set the method and the stop, and a radio button set to false is unchecked
// by checking the other of its pair.
TEST(ImportanceCurveSettings, ExerciseSettingsSetAndClearTheRadioButtons) {
  ScopedLocale locale(PointLocale());
  TForm2 form;
  CurvesPage& page = *form.TabSheet4;
  form.ApplySettings({{"ImportanceSampling", true},
                      {"PrecisionStop", false},
                      {"RelativeErrorPercent", 2.5},
                      {"BestG1", true},
                      {"AgainstSamplesPerPulse", true}});
  EXPECT_TRUE(page.RadioImportance->isChecked());
  EXPECT_FALSE(page.CheckBoxPrecisionStop->isChecked());  // applied after the method
  EXPECT_EQ(page.EditRelativeError->text(), "2.5");
  EXPECT_TRUE(page.RadioBestG1->isChecked());
  EXPECT_TRUE(page.RadioAgainstSamples->isChecked());
  form.ApplySettings(
      {{"ImportanceSampling", false}, {"BestG1", false}, {"AgainstSamplesPerPulse", false}});
  EXPECT_TRUE(page.RadioPlain->isChecked());
  EXPECT_FALSE(page.RadioImportance->isChecked());
  EXPECT_TRUE(page.RadioFixedG1->isChecked());
  EXPECT_TRUE(page.RadioAgainstSnr->isChecked());

  // The top of the range follows the method while it is the method's own; a file's wins.
  EXPECT_EQ(page.EditToDb->text(), "15");
  form.ApplySettings({{"ImportanceSampling", true}});
  EXPECT_EQ(page.EditToDb->text(), "25");
  form.ApplySettings({{"ImportanceSampling", false}});
  EXPECT_EQ(page.EditToDb->text(), "15");
  form.ApplySettings({{"ImportanceSampling", true}, {"ToDb", 15.0}});
  EXPECT_EQ(page.EditToDb->text(), "15");
  page.EditToDb->setText("18");
  page.RadioPlain->click();
  EXPECT_EQ(page.EditToDb->text(), "18");
}

// With importance sampling the page's default range reaches error probabilities of 1e-12 and
// below, every point at 10 % relative error with at most 100,000 pulses.
TEST(ImportanceCurveSettings, TheDefaultRangeReachesRareErrors) {
  ScopedLocale locale(PointLocale());
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<ExerciseWindow> form = c.Make();
    CurvesPage& page = *form->TabSheet4;
    UseSeed(*form, 3);
    page.RadioImportance->click();
    form->PageControl1->setCurrentWidget(&page);
    page.RunCurveBtn->click();
    ASSERT_TRUE(WaitForCurveRun(*form));
    EXPECT_LT(ValueAt(*page.ExactErrorSeries, 25), 1e-12);
    ASSERT_EQ(page.SimulatedPoints().Estimates.size(), 31U);
    for (const CurvePointEstimate& point : page.SimulatedPoints().Estimates) {
      EXPECT_TRUE(point.TargetMet);
      EXPECT_LE(point.Pulses, 100'000);
    }
  }
}

}  // namespace
}  // namespace trelvane::testing
