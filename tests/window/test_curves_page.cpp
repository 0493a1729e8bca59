// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Curves" page of both windows: the exact curve against the Theory page's expectation, the
// Monte-Carlo points of a seeded run against the engine, Cancel and closing mid-run, the error
// stop, refused options, the ROC of Project #2, and a page that fills itself only when shown.
#include "common/core/gaussian_tail.h"
#include "common/core/monte_carlo_run.h"
#include "common/core/snr_curve.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_one/core/antipodal_curves.h"
#include "project_one/core/antipodal_monte_carlo.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "project_two/core/on_off_roc.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// The y of the point at x, which must be there.
double ValueAt(const ChartSeries& series, double x) {
  for (const ChartPoint& point : series.Points()) {
    if (point.X == x) return point.Y;
  }
  ADD_FAILURE() << "no point at " << x;
  return 0;
}

// A simulated point as the page shows it: where, the ratio, and its interval.
struct ShownPoint {
  double X = 0;
  double Y = 0;
  ChartInterval Interval;
  bool operator==(const ShownPoint&) const = default;
};

std::vector<ShownPoint> Shown(const ChartSeries& series) {
  std::vector<ShownPoint> shown;
  for (std::size_t i = 0; i < series.Points().size(); ++i) {
    shown.push_back({series.Points()[i].X, series.Points()[i].Y, series.Intervals().at(i)});
  }
  return shown;
}

// What the page would show for results of the engine: points with errors, at their SNRs.
std::vector<ShownPoint> Expected(const std::vector<double>& snrDb,
                                 const std::vector<MonteCarloPointResult>& results,
                                 bool sendAgain) {
  std::vector<ShownPoint> shown;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const MonteCarloCounts& counts = results[i].Counts;
    // An error ratio of a point stopped at its error stop has the interval of inverse sampling.
    const RatioPoint estimate =
        sendAgain ? PlainRatio(counts.SendAgainRequests, counts.Pulses, false)
                  : PlainRatio(counts.Errors, counts.Pulses, results[i].StoppedAtErrorLimit);
    if (estimate.Ratio > 0 && !estimate.UpperBound) {
      shown.push_back({snrDb[i], estimate.Ratio, {estimate.Interval.Low, estimate.Interval.High}});
    }
  }
  return shown;
}

// The engine's own run of Project #1's curve at the Simulation page's defaults (A 2, mean 0,
// G1 1.225, one sample), point i seeded CurvePointSeed(seed, i), on `threads` threads.
std::vector<MonteCarloPointResult> EngineRunOfProjectOne(const std::vector<double>& snrDb,
                                                         int pulses, std::int64_t errorLimit,
                                                         std::uint64_t seed, int threads) {
  const std::vector<AntipodalCurvePoint> curve =
      AntipodalCurve({2, 0, 1.414, 1.225, 1}, CurveThresholdRule::Fixed, snrDb, pulses);
  std::vector<MonteCarloPoint> points;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    points.push_back(
        AntipodalMonteCarloPoint(curve[i].Settings, pulses, errorLimit, CurvePointSeed(seed, i)));
  }
  return RunMonteCarloCurve(points, threads);
}

// The same for Project #2 (A 5, mean 0, G1 2.5, P1 0.5, one sample).
std::vector<MonteCarloPointResult> EngineRunOfProjectTwo(const std::vector<double>& snrDb,
                                                         int pulses, std::uint64_t seed,
                                                         int threads) {
  const std::vector<OnOffCurvePoint> curve =
      OnOffCurve({5, 0, 1.414, 2.5, 1, 0.5}, CurveThresholdRule::Fixed, snrDb);
  std::vector<MonteCarloPoint> points;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    points.push_back(OnOffMonteCarloPoint(curve[i].Settings, pulses, 0, CurvePointSeed(seed, i)));
  }
  return RunMonteCarloCurve(points, threads);
}

class CurvesPageTest : public ::testing::TestWithParam<QLocale> {
 protected:
  QString L(const QString& text) const { return Localised(text, GetParam()); }

  ScopedLocale locale_{GetParam()};
  ScopedSeed seed_;
  MessageRecorder messages_;
};

// Project #1: at 0 dB the deviation is the amplitude, here the Simulation page's own 2, and the
// curve there is, to the digit, the expectation the Theory page sets a "Simulate" run of as many
// pulses against; the send-again line too. The best rule takes the best G1 there.
TEST_P(CurvesPageTest, ProjectOneCurveIsTheTheoryPagesExpectation) {
  TForm1 form;
  form.EditStdS->setText(L("2"));
  SetCurve(form, L("-5"), L("15"), L("5"), 100000);
  ShowCurvesPage(form);
  const CurvesPage& page = *form.TabSheet4;
  ASSERT_EQ(page.ExactErrorSeries->Count(), 5);
  const double error = ValueAt(*page.ExactErrorSeries, 0);
  const double sendAgain = ValueAt(*page.ExactSendAgainSeries, 0);
  const AntipodalRunExpectation expected = ExpectedAntipodalRun({2, 0, 2, 1.225, 1}, 100000);
  EXPECT_EQ(error, expected.ErrorRatio);
  EXPECT_EQ(sendAgain, expected.SendAgainRatio);

  form.SpinEditSamples->SetValue(500000);  // 100000 pulses of 5 samples
  form.SimulationBtn->click();
  // The Theory page's labels with every digit, as their tooltips and "Copy" give them.
  EXPECT_EQ(ValueCopyText(*form.TabSheet3->LabelExpectedError),
            "Expected error ratio = " + FloatToStr(error));
  EXPECT_TRUE(ValueCopyText(*form.TabSheet3->LabelSendAgainRatio)
                  .endsWith("(expected " + FloatToStr(sendAgain) + ")"));

  form.TabSheet4->RadioBestG1->click();
  const double best = BestAntipodalThreshold(2, 2)->Threshold;
  EXPECT_EQ(ValueAt(*page.ExactErrorSeries, 0),
            ExpectedAntipodalRun({2, 0, 2, best, 1}, 100000).ErrorRatio);
  EXPECT_LT(ValueAt(*page.ExactErrorSeries, 0), error);
  // The curve falls as the SNR rises.
  const auto& points = page.ExactErrorSeries->Points();
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(points[i].Y, points[i - 1].Y);
  EXPECT_TRUE(page.CurveChart->LeftAxis().Logarithmic());
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Project #2: the expected error for the Simulation page's prior P1S, with G1S or the MAP
// threshold of each SNR.
TEST_P(CurvesPageTest, ProjectTwoCurveIsTheExpectedErrorForThePrior) {
  TForm2 form;
  form.EditStdS->setText(L("5"));
  form.TrackBarPithS->SetPosition(30);
  SetCurve(form, L("-5"), L("15"), L("5"), 100000);
  ShowCurvesPage(form);
  const CurvesPage& page = *form.TabSheet4;
  EXPECT_EQ(page.ExactSendAgainSeries, nullptr);
  EXPECT_EQ(ValueAt(*page.ExactErrorSeries, 0),
            ExpectedOnOffErrorProbability({5, 0, 5, 2.5, 1, 0.3}));
  form.TabSheet4->RadioBestG1->click();
  const double map = MapOnOffThreshold(5, 5, 0.3, 0.7)->Threshold;
  EXPECT_EQ(ValueAt(*page.ExactErrorSeries, 0),
            ExpectedOnOffErrorProbability({5, 0, 5, map, 1, 0.3}));

  // A prior of 0 has no MAP threshold: no curve, and nothing to run.
  form.TrackBarPithS->SetPosition(0);
  form.TabSheet4->DrawCurveBtn->click();
  EXPECT_EQ(page.ExactErrorSeries->Count(), 0);
  EXPECT_EQ(page.LabelCurveStatus->text(), "Simulated points: -, no threshold at 5 SNRs");
  form.TabSheet4->RunCurveBtn->click();
  EXPECT_FALSE(form.CurveRunning());
  EXPECT_EQ(page.LabelRunSeed->text(), "Seed of the last run = -");  // no run, no seed
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Refused options: the message says why, nothing runs and the curve stays as it was.
TEST_P(CurvesPageTest, RefusedOptionsShowTheirMessageAndRunNothing) {
  TForm1 form;
  ShowCurvesPage(form);
  CurvesPage& page = *form.TabSheet4;
  const std::vector<ChartPoint> curve = page.ExactErrorSeries->Points();
  ASSERT_EQ(curve.size(), 21U);
  struct Case {
    QLineEdit* Edit;
    QString Text;
    QString Message;
  };
  const QString otherSeparator = GetParam().decimalPoint() == "." ? "0,5" : "0.5";
  for (const Case& c :
       {Case{page.EditFromDb, "", "\"From (dB)\" is empty: enter a number of decibels"},
        Case{page.EditStepDb, " ", "\"Step (dB)\" is empty: enter a number of decibels"},
        Case{page.EditToDb, "ten", "'ten' is not a valid floating point value"},
        Case{page.EditStepDb, otherSeparator,
             "'" + otherSeparator + "' is not a valid floating point value"},
        Case{page.EditStepDb, "0", "The SNR step must be above 0 dB"},
        Case{page.EditStepDb, "-1", "The SNR step must be above 0 dB"},
        Case{page.EditToDb, "-6", "\"To (dB)\" must not be below \"From (dB)\""},
        Case{page.EditFromDb, "-250", "The SNR range must lie within -200 dB to 200 dB"},
        Case{page.EditStepDb, L("0.05"),
             "At most 201 SNR points: take a larger step or a narrower range"},
        Case{form.EditMeanS, "x",
             "\"Mean Value\" on the Simulation page: 'x' is not a valid floating point value"}}) {
    SCOPED_TRACE(c.Text.toStdString());
    const QString before = c.Edit->text();
    c.Edit->setText(c.Text);
    for (QPushButton* button : {page.RunCurveBtn, page.DrawCurveBtn}) {
      const qsizetype count = messages_.Messages().size();
      button->click();
      ASSERT_EQ(messages_.Messages().size(), count + 1);
      EXPECT_EQ(messages_.Messages().back(), c.Message);
      EXPECT_FALSE(form.CurveRunning());
      EXPECT_EQ(page.ExactErrorSeries->Points(), curve);
    }
    c.Edit->setText(before);
  }
  // A seed that is not a whole number of 64 bits refuses a run, not a drawing.
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
  form.TabSheet3->EditSeed->setText("-1");
  page.RunCurveBtn->click();
  EXPECT_EQ(messages_.Messages().back(),
            "'-1' is not a valid seed: a whole number from 0 to 18446744073709551615");
  EXPECT_FALSE(form.CurveRunning());
  EXPECT_EQ(page.LabelRunSeed->text(), "Seed of the last run = -");
}

INSTANTIATE_TEST_SUITE_P(Locales, CurvesPageTest, PointAndCommaLocales(), LocaleName);

class CurvesRun : public ::testing::Test {
 protected:
  ScopedLocale locale_{PointLocale()};
  MessageRecorder messages_;
};

// A seeded run shows its seed and gives the same points twice, and they are the engine's own
// run with the seeds derived from it, on one thread and on two; so do the send-again ratios.
TEST_F(CurvesRun, SeededPointsRepeatAndAreTheEnginesOnAnyNumberOfThreads) {
  const std::vector<double> snrDb{-5, 0, 5};
  constexpr int kPulses = 2 * 65536 + 100;  // three blocks, the last a short one
  {
    TForm1 form;
    UseSeed(form, 12345);
    SetCurve(form, "-5", "5", "5", kPulses);
    ShowCurvesPage(form);
    CurvesPage& page = *form.TabSheet4;
    page.RunCurveBtn->click();
    EXPECT_TRUE(form.CurveRunning());
    EXPECT_FALSE(page.RunCurveBtn->isEnabled());
    EXPECT_FALSE(page.DrawCurveBtn->isEnabled());
    EXPECT_TRUE(page.CancelCurveBtn->isEnabled());
    ASSERT_TRUE(WaitForCurveRun(form));
    EXPECT_TRUE(page.RunCurveBtn->isEnabled());
    EXPECT_FALSE(page.CancelCurveBtn->isEnabled());
    EXPECT_EQ(page.LabelRunSeed->text(), "Seed of the last run = 12345");
    EXPECT_EQ(page.LabelCurveStatus->text(), "3 points simulated");
    EXPECT_EQ(page.CurveGauge->Progress(), 100);
    const std::vector<ShownPoint> errors = Shown(*page.SimulatedErrorSeries);
    const std::vector<ShownPoint> resends = Shown(*page.SimulatedSendAgainSeries);
    ASSERT_EQ(errors.size(), 3U);

    page.RunCurveBtn->click();
    EXPECT_TRUE(page.SimulatedErrorSeries->Points().empty());  // a new run starts afresh
    ASSERT_TRUE(WaitForCurveRun(form));
    EXPECT_EQ(Shown(*page.SimulatedErrorSeries), errors);
    EXPECT_EQ(Shown(*page.SimulatedSendAgainSeries), resends);

    for (const int threads : {1, 2}) {
      const std::vector<MonteCarloPointResult> engine =
          EngineRunOfProjectOne(snrDb, kPulses, 0, 12345, threads);
      EXPECT_EQ(errors, Expected(snrDb, engine, false)) << threads;
      EXPECT_EQ(resends, Expected(snrDb, engine, true)) << threads;
    }
  }
  {
    TForm2 form;
    UseSeed(form, 777);
    SetCurve(form, "-5", "5", "5", kPulses);
    ShowCurvesPage(form);
    form.TabSheet4->RunCurveBtn->click();
    ASSERT_TRUE(WaitForCurveRun(form));
    EXPECT_EQ(form.TabSheet4->LabelRunSeed->text(), "Seed of the last run = 777");
    for (const int threads : {1, 2}) {
      EXPECT_EQ(Shown(*form.TabSheet4->SimulatedErrorSeries),
                Expected(snrDb, EngineRunOfProjectTwo(snrDb, kPulses, 777, threads), false))
          << threads;
    }
  }
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Without the seed box each run takes a fresh seed, shown on the page.
TEST_F(CurvesRun, UncheckedSeedBoxGivesEachRunAFreshSeed) {
  TForm2 form;
  SetCurve(form, "0", "0", "1", 1000);
  ShowCurvesPage(form);
  QStringList seeds;
  for (int run = 0; run < 2; ++run) {
    form.TabSheet4->RunCurveBtn->click();
    ASSERT_TRUE(WaitForCurveRun(form));
    seeds.append(form.TabSheet4->LabelRunSeed->text());
  }
  EXPECT_TRUE(seeds[0].startsWith("Seed of the last run = "));
  EXPECT_NE(seeds[0], seeds[1]);
}

// Cancel once the first point shows: the run ends at once, the page keeps exactly the points
// finished before it (the engine's first points of the same seeds), and nothing comes after.
TEST_F(CurvesRun, CancelKeepsTheFinishedPointsAndEndsTheRun) {
  constexpr int kPulses = 1 << 22;
  TForm1 form;
  UseSeed(form, 2024);
  SetCurve(form, "-5", "15", "1", kPulses);
  ShowCurvesPage(form);
  CurvesPage& page = *form.TabSheet4;
  page.RunCurveBtn->click();
  ASSERT_TRUE(RunEventLoopUntil([&] { return page.SimulatedErrorSeries->Count() > 0; }));
  ASSERT_TRUE(form.CurveRunning());
  page.CancelCurveBtn->click();
  EXPECT_FALSE(form.CurveRunning());
  const std::vector<ShownPoint> kept = Shown(*page.SimulatedErrorSeries);
  const std::size_t count = kept.size();
  ASSERT_GE(count, 1U);
  ASSERT_LT(count, 21U);
  EXPECT_EQ(page.LabelCurveStatus->text(), QStringLiteral("Cancelled: %1 of 21 points").arg(count));
  EXPECT_LT(page.CurveGauge->Progress(), 100);
  EXPECT_TRUE(page.RunCurveBtn->isEnabled());
  EXPECT_FALSE(page.CancelCurveBtn->isEnabled());
  QTest::qWait(100);
  EXPECT_EQ(Shown(*page.SimulatedErrorSeries), kept);

  std::vector<double> snrDb;
  for (std::size_t i = 0; i < count; ++i) snrDb.push_back(-5.0 + static_cast<double>(i));
  EXPECT_EQ(kept, Expected(snrDb, EngineRunOfProjectOne(snrDb, kPulses, 0, 2024, 2), false));
  // The page runs again after a cancel.
  SetCurve(form, "0", "0", "1", 1000);
  page.RunCurveBtn->click();
  ASSERT_TRUE(WaitForCurveRun(form));
  EXPECT_EQ(page.LabelCurveStatus->text(), "1 points simulated");
}

// A second window's run, queued behind the first one's, says so until it starts.
TEST_F(CurvesRun, ARunQueuedBehindAnotherWindowsSaysItWaits) {
  TForm1 first;
  TForm1 second;
  for (TForm1* form : {&first, &second}) {
    SetCurve(*form, "-5", "15", "1", 1 << 22);
    ShowCurvesPage(*form);
  }
  first.TabSheet4->RunCurveBtn->click();
  second.TabSheet4->RunCurveBtn->click();
  EXPECT_EQ(second.TabSheet4->LabelCurveStatus->text(), "Waiting for the run in another window");
  EXPECT_EQ(first.TabSheet4->LabelCurveStatus->text(), "Running: 0 of 21 points");
  first.TabSheet4->CancelCurveBtn->click();
  ASSERT_TRUE(RunEventLoopUntil([&] {
    return second.TabSheet4->LabelCurveStatus->text().startsWith(QStringLiteral("Running: "));
  }));
  second.TabSheet4->CancelCurveBtn->click();
}

// Closing a window in the middle of a run that would take minutes stops the run and frees the
// window; deleting one does the same. The shared workers serve the next run at once.
TEST_F(CurvesRun, ClosingOrDeletingAWindowMidRunFreesIt) {
  for (const bool close : {true, false}) {
    auto* form = new TForm2;
    SetCurve(*form, "-5", "15", "1", 1'000'000'000);
    form->show();
    ShowCurvesPage(*form);
    form->TabSheet4->RunCurveBtn->click();
    ASSERT_TRUE(form->CurveRunning());
    QTest::qWait(20);
    QPointer<TForm2> alive(form);
    if (close) {
      EXPECT_TRUE(form->close());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
      delete form;
    }
    EXPECT_TRUE(alive.isNull());
  }
  const std::vector<double> snrDb{0};
  EXPECT_EQ(EngineRunOfProjectTwo(snrDb, 1000, 1, 2).front().Counts.Pulses, 1000);
}

// With the error stop a point ends at the first block boundary where its errors reach the
// limit: the page's points are the engine's with the same limit, and the state says so.
TEST_F(CurvesRun, ErrorStopEndsPointsEarly) {
  TForm1 form;
  UseSeed(form, 5);
  SetCurve(form, "-5", "0", "5", 1'000'000);
  form.TabSheet4->CheckBoxErrorStop->setChecked(true);
  form.TabSheet4->SpinEditErrorStop->SetValue(50);
  ShowCurvesPage(form);
  form.TabSheet4->RunCurveBtn->click();
  ASSERT_TRUE(WaitForCurveRun(form));
  const std::vector<double> snrDb{-5, 0};
  const std::vector<MonteCarloPointResult> engine =
      EngineRunOfProjectOne(snrDb, 1'000'000, 50, 5, 2);
  for (const MonteCarloPointResult& result : engine) {
    EXPECT_TRUE(result.StoppedAtErrorLimit);
    EXPECT_EQ(result.Counts.Pulses, kMonteCarloBlockPulses);
  }
  EXPECT_EQ(Shown(*form.TabSheet4->SimulatedErrorSeries), Expected(snrDb, engine, false));
  EXPECT_EQ(form.TabSheet4->LabelCurveStatus->text(), "2 points simulated, 2 stopped early");
}

// Points without errors are drawn as their one-sided 95 % upper bounds 1 - 0.05^(1/N), apart
// from the measured points, and counted.
TEST_F(CurvesRun, PointsWithoutErrorsAreDrawnAsUpperBoundsAndCounted) {
  TForm2 form;
  UseSeed(form, 8);
  SetCurve(form, "0", "40", "20", 1000);
  ShowCurvesPage(form);
  form.TabSheet4->RunCurveBtn->click();
  ASSERT_TRUE(WaitForCurveRun(form));
  const std::vector<double> snrDb{0, 20, 40};
  const std::vector<MonteCarloPointResult> engine = EngineRunOfProjectTwo(snrDb, 1000, 8, 1);
  EXPECT_GT(engine[0].Counts.Errors, 0);
  EXPECT_EQ(engine[2].Counts.Errors, 0);
  EXPECT_EQ(Shown(*form.TabSheet4->SimulatedErrorSeries), Expected(snrDb, engine, false));
  const auto errorFree = std::count_if(
      engine.begin(), engine.end(), [](const auto& result) { return result.Counts.Errors == 0; });
  EXPECT_EQ(form.TabSheet4->LabelCurveStatus->text(),
            QStringLiteral("3 points simulated, %1 without errors (upper bounds)").arg(errorFree));
  const ChartSeries& bounds = *form.TabSheet4->ErrorBoundSeries;
  ASSERT_EQ(bounds.Count(), errorFree);
  EXPECT_EQ(bounds.Points().back().X, 40);
  EXPECT_NEAR(bounds.Points().back().Y, 1 - std::pow(0.05, 1.0 / 1000), 1e-15);
  EXPECT_NEAR(bounds.Points().back().Y, 3.0 / 1000, 1e-5);  // the rule of three
}

// The page fills itself when shown and costs nothing while hidden: the curve follows the
// Simulation page's options at each showing; its points stay while the curve stays the same and
// go when it changes; a run that ends while the page is hidden shows its points once it is shown.
TEST_F(CurvesRun, PageFillsItselfWhenShown) {
  TForm1 form;
  UseSeed(form, 3);
  const CurvesPage& page = *form.TabSheet4;
  EXPECT_EQ(page.ExactErrorSeries->Count(), 0);  // never shown yet
  SetCurve(form, "-5", "5", "5", 1000);
  ShowCurvesPage(form);
  EXPECT_EQ(page.ExactErrorSeries->Count(), 3);
  form.TabSheet4->RunCurveBtn->click();
  form.PageControl1->setCurrentWidget(form.TabSheet1);
  ASSERT_TRUE(WaitForCurveRun(form));
  EXPECT_EQ(page.SimulatedErrorSeries->Count(), 0);  // hidden: nothing handed to it
  EXPECT_EQ(page.LabelCurveStatus->text(), "Running: 0 of 3 points");
  ShowCurvesPage(form);
  EXPECT_EQ(page.SimulatedErrorSeries->Count(), 3);
  EXPECT_EQ(page.LabelCurveStatus->text(), "3 points simulated");

  // Shown again with nothing changed: the points stay.
  form.PageControl1->setCurrentWidget(form.TabSheet2);
  ShowCurvesPage(form);
  EXPECT_EQ(page.SimulatedErrorSeries->Count(), 3);
  // A new threshold on the Simulation page: a new curve, without the old points.
  const double before = ValueAt(*page.ExactErrorSeries, 0);
  form.PageControl1->setCurrentWidget(form.TabSheet2);
  form.EditG1S->setText("0.5");
  EXPECT_EQ(ValueAt(*page.ExactErrorSeries, 0), before);  // hidden: unchanged
  ShowCurvesPage(form);
  EXPECT_EQ(ValueAt(*page.ExactErrorSeries, 0),
            ExpectedAntipodalRun({2, 0, 2, 0.5, 1}, 1000).ErrorRatio);
  EXPECT_EQ(page.SimulatedErrorSeries->Count(), 0);
  EXPECT_EQ(page.LabelCurveStatus->text(), "Simulated points: -");
}

// Project #2's ROC: each point the two tails at its threshold, the operating points of G1 and of
// the MAP threshold marked, following the System page's bars while shown; the other SNRs on
// demand.
TEST(CurvesRoc, RocFollowsTheFormulasAndTheSystemPage) {
  const ScopedLocale locale(PointLocale());
  MessageRecorder messages;
  TForm2 form;
  form.TrackBarPith->SetPosition(20);
  ShowCurvesPage(form);
  const auto expectRoc = [](const ChartSeries& series, double mean, double std) {
    const std::vector<RocPoint> roc = OnOffRoc(mean, std, 400);
    ASSERT_EQ(series.Points().size(), roc.size());
    for (std::size_t i = 0; i < roc.size(); ++i) {
      EXPECT_EQ(series.Points()[i].X, roc[i].FalseAlarm) << i;
      EXPECT_EQ(series.Points()[i].Y, roc[i].Detection) << i;
    }
  };
  const auto expectMarker = [](const ChartSeries& series, double mean, double std, double g) {
    ASSERT_EQ(series.Count(), 1);
    EXPECT_EQ(series.Points()[0].X, GaussianQ(g / std));
    EXPECT_EQ(series.Points()[0].Y, GaussianQ((g - mean) / std));
  };
  expectRoc(*form.RocSeries, 5, 1.41);
  expectMarker(*form.RocG1Series, 5, 1.41, 2.5);
  expectMarker(*form.RocMapSeries, 5, 1.41, MapOnOffThreshold(5, 1.41, 0.2, 0.8)->Threshold);
  for (const ChartSeries* other : form.OtherSnrRocSeries) EXPECT_EQ(other->Count(), 0);

  form.TrackBarG1->SetPosition(40);
  form.TrackBarStd->SetPosition(200);
  expectRoc(*form.RocSeries, 5, 2);
  expectMarker(*form.RocG1Series, 5, 2, 4);
  form.CheckBoxOtherSnrs->setChecked(true);
  ASSERT_EQ(form.OtherSnrRocSeries.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    expectRoc(*form.OtherSnrRocSeries[i], 5,
              DeviationAtSnrChange(2, TForm2::kOtherSnrChangesDb[i]));
  }
  form.RocChart->Render(330, 380);
  EXPECT_EQ(form.RocChart->LegendNames(),
            (QStringList{"ROC", "ROC, Simulation page", "SNR + 6 dB", "SNR + 3 dB", "SNR - 3 dB",
                         "SNR - 6 dB", "G1", "MAP threshold", "False alarm rate"}));
  form.TrackBarPith->SetPosition(100);  // P1 = 1: no MAP threshold
  EXPECT_EQ(form.RocMapSeries->Count(), 0);
  EXPECT_TRUE(messages.Messages().isEmpty());
}

// A screen reader reads the page: every new control is named.
TEST(CurvesPageAccess, ControlsAreNamedForScreenReaders) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  ShowCurvesPage(form);
  form.show();
  const CurvesPage& page = *form.TabSheet4;
  for (QWidget* widget : std::initializer_list<QWidget*>{
           page.EditFromDb, page.EditToDb, page.EditStepDb, page.SpinEditPulses,
           page.SpinEditErrorStop, page.CurveGauge, page.CurveChart, form.RocChart,
           page.RadioFixedG1, page.RadioBestG1, page.CheckBoxErrorStop, page.RunCurveBtn,
           page.CancelCurveBtn, page.DrawCurveBtn, form.CheckBoxOtherSnrs,
           form.NeymanPearson->EditFalseAlarmRate}) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(access, nullptr);
    EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
  }
  EXPECT_EQ(form.PageControl1->tabText(3), "Curves");
}

}  // namespace
}  // namespace trelvane::testing
