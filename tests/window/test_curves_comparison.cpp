// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing curves on the Curves page: the last run's points stay, faded, once the settings have
// changed, and curves kept with "Keep this curve" stay as references named after their settings.
#include "common/core/snr_curve.h"
#include "common/ui/chart_export.h"
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

QStringList Legend(CurvesPage& page) {
  page.CurveChart->Render(600, 400);
  return page.CurveChart->LegendNames();
}

// A new window shows what it always showed: nothing kept, nothing set aside.
TEST(CurvesComparison, NewWindowShowsNothingMore) {
  const ScopedLocale locale(PointLocale());
  TForm1 one;
  ShowCurvesPage(one);
  EXPECT_EQ(Legend(*one.TabSheet4), (QStringList{"Exact Pe", "Exact send-again ratio"}));
  TForm2 two;
  ShowCurvesPage(two);
  EXPECT_EQ(Legend(*two.TabSheet4), QStringList{"Exact Pe"});
}

// A change that makes a new curve: the run's points stay, faded and named as the last run's,
// whether the page saw them or the run ended while it was hidden, until the next run.
TEST(CurvesComparison, LastRunStaysApartUntilTheNextRun) {
  const ScopedLocale locale(PointLocale());
  MessageRecorder messages;
  struct Change {
    const char* Name;
    std::function<void(TForm1&)> Apply;
  };
  for (const Change& change :
       {Change{"threshold", [](TForm1& form) { form.EditG1S->setText("0.5"); }},
        Change{"pulses", [](TForm1& form) { form.TabSheet4->SpinEditPulses->SetValue(3000); }}}) {
    for (const bool hidden : {false, true}) {
      SCOPED_TRACE(std::string(change.Name) + (hidden ? ", hidden" : ""));
      TForm1 form;
      UseSeed(form, 41);
      SetCurve(form, "-5", "5", "5", 2000);
      ShowCurvesPage(form);
      CurvesPage& page = *form.TabSheet4;
      page.RunCurveBtn->click();
      if (hidden) form.PageControl1->setCurrentWidget(form.TabSheet1);
      ASSERT_TRUE(WaitForCurveRun(form));
      ShowCurvesPage(form);
      const std::vector<ChartPoint> points = page.SimulatedErrorSeries->Points();
      const std::vector<ChartInterval> intervals = page.SimulatedErrorSeries->Intervals();
      const std::vector<ChartPoint> resends = page.SimulatedSendAgainSeries->Points();
      ASSERT_EQ(points.size(), 3U);

      form.PageControl1->setCurrentWidget(form.TabSheet2);
      change.Apply(form);
      ShowCurvesPage(form);
      EXPECT_EQ(page.SimulatedErrorSeries->Count(), 0);
      ASSERT_EQ(page.LastRunErrorSeries->Count(), 3);
      for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(page.LastRunErrorSeries->Points()[i].X, points[i].X);
        EXPECT_EQ(page.LastRunErrorSeries->Points()[i].Y, points[i].Y);
      }
      EXPECT_EQ(page.LastRunErrorSeries->Intervals(), intervals);
      EXPECT_EQ(page.LastRunSendAgainSeries->Count(), static_cast<int>(resends.size()));
      EXPECT_NE(page.LastRunErrorSeries->SeriesColor(), page.SimulatedErrorSeries->SeriesColor());
      EXPECT_TRUE(Legend(page).contains("Last run (other settings)"));
      // Drawn again with the same settings: still there.
      page.DrawCurveBtn->click();
      EXPECT_EQ(page.LastRunErrorSeries->Count(), 3);

      page.RunCurveBtn->click();
      EXPECT_EQ(page.LastRunErrorSeries->Count(), 0);
      ASSERT_TRUE(WaitForCurveRun(form));
      EXPECT_FALSE(Legend(page).contains("Last run (other settings)"));
    }
  }
  EXPECT_TRUE(messages.Messages().isEmpty());
}

// "Keep this curve" keeps the exact curve and its points, faded and named after their settings in
// the legend and in the data; a fourth drops the oldest.
TEST(CurvesComparison, KeptCurvesAreNamedAfterTheirSettings) {
  const ScopedLocale locale(CommaLocale());
  MessageRecorder messages;
  TForm1 form;
  UseSeed(form, 7);
  SetCurve(form, "-5", "5", "5", 2000);
  ShowCurvesPage(form);
  CurvesPage& page = *form.TabSheet4;
  std::vector<std::vector<ChartPoint>> exact;
  std::vector<ChartPoint> runPoints;
  for (const char* threshold : {"1,225", "0,5", "0,8", "1"}) {
    form.EditG1S->setText(threshold);
    page.DrawCurveBtn->click();
    if (exact.size() == 1) {
      page.RunCurveBtn->click();
      ASSERT_TRUE(WaitForCurveRun(form));
      runPoints = page.SimulatedErrorSeries->Points();
    }
    exact.push_back(page.ExactErrorSeries->Points());
    page.KeepCurveBtn->click();
  }
  // Newest first; the curve at 1,225 was the oldest and went.
  const QStringList names{"G1 1, A 2, 1 sample / pulse, 2000 pulses / point",
                          "G1 0,8, A 2, 1 sample / pulse, 2000 pulses / point",
                          "G1 0,5, A 2, 1 sample / pulse, 2000 pulses / point"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.KeptExactSeries[i]->Name(), "Kept Pe (" + names[i] + ")");
    EXPECT_EQ(page.KeptPointSeries[i]->Name(), "Kept points (" + names[i] + ")");
    ASSERT_EQ(page.KeptExactSeries[i]->Points().size(), exact[3 - i].size());
    for (std::size_t p = 0; p < exact[3 - i].size(); ++p) {
      EXPECT_EQ(page.KeptExactSeries[i]->Points()[p].Y, exact[3 - i][p].Y);
    }
    EXPECT_NE(page.KeptExactSeries[i]->SeriesColor(), page.ExactErrorSeries->SeriesColor());
  }
  ASSERT_EQ(page.KeptPointSeries[2]->Points().size(), runPoints.size());
  for (std::size_t p = 0; p < runPoints.size(); ++p) {
    EXPECT_EQ(page.KeptPointSeries[2]->Points()[p].Y, runPoints[p].Y);
  }
  EXPECT_EQ(page.KeptPointSeries[0]->Count(), 0);
  const QStringList legend = Legend(page);
  for (const QString& name : names) EXPECT_TRUE(legend.contains("Kept Pe (" + name + ")"));
  EXPECT_TRUE(legend.contains("Kept points (" + names[2] + ")"));
  const CsvTable table = ChartCsvTable(*page.CurveChart);
  for (const QString& name : names) {
    EXPECT_NE(std::find(table.Header.begin(), table.Header.end(),
                        ("Kept Pe (" + name + ") y").toStdString()),
              table.Header.end());
  }
  EXPECT_TRUE(messages.Messages().isEmpty());
}

QString Number(double value) {
  std::string text;
  AppendCsvNumber(text, value);
  return QString::fromStdString(text);
}

// The Curves chart's data hold every point of a run, with its counts and interval: also one
// without errors, which the logarithmic axis cannot draw, and those of a run set aside.
TEST(CurvesComparison, DataHoldEveryPointWithItsCounts) {
  const ScopedLocale locale(CommaLocale());
  MessageRecorder messages;
  TForm2 form;
  UseSeed(form, 8);
  SetCurve(form, "0", "40", "20", 1000);
  ShowCurvesPage(form);
  CurvesPage& page = *form.TabSheet4;
  page.RunCurveBtn->click();
  ASSERT_TRUE(WaitForCurveRun(form));
  const CurvePoints run = page.SimulatedPoints();
  ASSERT_EQ(run.Estimates.size(), 3U);
  ASSERT_EQ(run.Estimates[2].Counts.Errors, 0);
  EXPECT_LT(page.SimulatedErrorSeries->Count(), 3);

  const auto expectRows = [&](const QStringList& lines, int firstColumn) {
    for (std::size_t i = 0; i < 3; ++i) {
      const MonteCarloCounts& counts = run.Estimates[i].Counts;
      // A point without errors is its upper bound, from 0 to it.
      const RatioPoint estimate = PlainRatio(counts.Errors, counts.Pulses, false);
      const QStringList cells = lines.at(static_cast<qsizetype>(i) + 1).split(',');
      EXPECT_EQ(cells.mid(firstColumn, 6),
                (QStringList{Number(run.X[i]), QString::number(counts.Errors),
                             QString::number(counts.Pulses), Number(estimate.Ratio),
                             Number(estimate.Interval.Low), Number(estimate.Interval.High)}))
          << i;
    }
  };
  QStringList lines = CsvLines(page.DataTable());
  EXPECT_EQ(lines.front(),
            "Exact Pe x,Exact Pe y,Simulated SNR (dB),Simulated errors,Simulated pulses,"
            "Simulated Pe,Simulated Pe low,Simulated Pe high,Simulated method");
  ASSERT_EQ(lines.size(), 4);
  expectRows(lines, 2);
  // A point without errors: its upper bound from 0, and the method says so.
  EXPECT_TRUE(
      lines[3].endsWith(",40,0,1000,0.002991249545095296,0,0.002991249545095296,"
                        "\"plain, upper bound\""))
      << lines[3].toStdString();
  EXPECT_TRUE(lines[1].endsWith(",plain")) << lines[1].toStdString();

  // Set aside by a new threshold, the run's points are still all there.
  form.EditG1S->setText("2");
  page.DrawCurveBtn->click();
  lines = CsvLines(page.DataTable());
  EXPECT_TRUE(lines.front().endsWith(
      "Simulated Pe high,Simulated method,Last run (other settings) SNR (dB),"
      "Last run (other settings) errors,"
      "Last run (other settings) pulses,Last run (other settings) Pe,"
      "Last run (other settings) Pe low,Last run (other settings) Pe high,"
      "Last run (other settings) method"));
  expectRows(lines, 9);
  EXPECT_TRUE(messages.Messages().isEmpty());
}

}  // namespace
}  // namespace trelvane::testing
