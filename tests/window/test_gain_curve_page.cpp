// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pe against Samples/Pulse on the "Curves" page of both windows: the choice draws the core's
// curve at the fixed SNR typed in the locale, a seeded run simulates a point at each L, the
// chart's CSV export writes L as the x, a bad fixed SNR is refused with the page's messages, and
// choosing "Against SNR" again gives the page as it always was.
#include "common/core/gain_curve.h"
#include "common/ui/chart_export.h"
#include "common/ui/locale_number.h"
#include "curves_test_support.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_one/core/antipodal_receiver.h"
#include "project_two/core/on_off_receiver.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// A window with its receiver and the Simulation page's defaults, as the curve reads them.
struct GainWindowCase {
  std::string Name;
  std::function<std::unique_ptr<ExerciseWindow>()> Make;
  std::shared_ptr<const Receiver> Who;
  ReceiverSettings Page;
};

std::vector<GainWindowCase> Windows() {
  return {
      {"Project #1", [] { return std::make_unique<TForm1>(); },
       std::make_shared<AntipodalReceiver>(), ReceiverSettings{2, 0, 0, 1.225, 1}},
      {"Project #2", [] { return std::make_unique<TForm2>(); }, std::make_shared<OnOffReceiver>(),
       ReceiverSettings{5, 0, 0, 2.5, 1, 0.5}},
  };
}

std::vector<double> Xs(const ChartSeries& series) {
  std::vector<double> x;
  for (const ChartPoint& point : series.Points()) x.push_back(point.X);
  return x;
}

std::vector<double> Ys(const ChartSeries& series) {
  std::vector<double> y;
  for (const ChartPoint& point : series.Points()) y.push_back(point.Y);
  return y;
}

class GainCurvePage : public ::testing::TestWithParam<QLocale> {
 protected:
  QString L(const QString& text) const { return Localised(text, GetParam()); }

  ScopedLocale locale_{GetParam()};
  ScopedSeed seed_;
  MessageRecorder messages_;
  TempFolder folder_;
};

TEST_P(GainCurvePage, DrawsRunsAndExportsAgainstSamplesPerPulseAndSwitchesBack) {
  constexpr int kPulses = 2000;
  for (const GainWindowCase& c : Windows()) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<ExerciseWindow> form = c.Make();
    CurvesPage& page = *form->TabSheet4;
    UseSeed(*form, 5);
    page.SpinEditPulses->SetValue(kPulses);
    form->PageControl1->setCurrentWidget(&page);
    // Today's page, to be found again after the round trip; with a curve kept.
    const std::vector<ChartPoint> snrCurve = page.ExactErrorSeries->Points();
    ASSERT_FALSE(snrCurve.empty());
    EXPECT_EQ(page.CurveChart->Title(), "Pe against SNR");
    EXPECT_TRUE(page.RadioAgainstSnr->isChecked());
    page.KeepCurveBtn->click();
    ASSERT_EQ(page.KeptExactSeries[0]->Count(), page.ExactErrorSeries->Count());

    page.EditFixedSnrDb->setText(L("-1.5"));
    page.RadioAgainstSamples->click();
    EXPECT_TRUE(page.RadioFixedG1->isChecked());  // the threshold rule's own buttons are apart
    const std::vector<int> samples = GainCurveSamples();
    ASSERT_EQ(samples.front(), 1);
    ASSERT_EQ(samples.back(), 50);
    const std::vector<double> x(samples.begin(), samples.end());
    CurveOptions options;
    options.Axis = CurveAxis::SamplesPerPulse;
    options.FixedSnrDb = -1.5;
    options.SamplesPerPulse = samples;
    options.PulsesPerPoint = kPulses;
    const CurvePlan expected = PlanGainCurve(*c.Who, c.Page, options);
    EXPECT_EQ(Xs(*page.ExactErrorSeries), x);
    EXPECT_EQ(Ys(*page.ExactErrorSeries), expected.ExactError);
    if (page.ExactSendAgainSeries != nullptr) {
      EXPECT_EQ(Ys(*page.ExactSendAgainSeries), expected.ExactSendAgain);
    }
    const QString title = "Pe against Samples/Pulse at SNR " + L("-1.5") + " dB";
    EXPECT_EQ(page.CurveChart->Title(), title);
    EXPECT_EQ(page.CurveChart->AccessibleTitle(), title);
    EXPECT_EQ(page.CurveChart->AxisTitle(AxisDirection::Horizontal), "Samples/Pulse");
    EXPECT_EQ(page.CurveChart->BottomAxis().Minimum(), 0.5);
    EXPECT_EQ(page.CurveChart->BottomAxis().Maximum(), 50.5);
    // Curves kept against SNR have no place on this axis.
    EXPECT_EQ(page.KeptExactSeries[0]->Count(), 0);

    page.RunCurveBtn->click();
    ASSERT_TRUE(WaitForCurveRun(*form));
    const CurvePoints& run = page.SimulatedPoints();
    EXPECT_EQ(run.X, x);
    ASSERT_EQ(run.Estimates.size(), samples.size());
    for (const CurvePointEstimate& point : run.Estimates) EXPECT_EQ(point.Counts.Pulses, kPulses);
    EXPECT_EQ(page.LabelCurveStatus->text().left(20),
              QString::number(samples.size()) + " points simulated");

    const std::filesystem::path csv = folder_.Path() / "gain.csv";
    {
      const SaveFileAnswer answer(csv);
      MenuAction(*page.CurveChart, kSaveChartDataText)->trigger();
    }
    const std::vector<std::vector<std::string>> rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), samples.size() + 1);
    const std::vector<std::string>& header = rows.front();
    const auto column = [&header](const std::string& name) {
      const auto at = std::find(header.begin(), header.end(), name);
      EXPECT_NE(at, header.end()) << name;
      return static_cast<std::size_t>(at - header.begin());
    };
    const std::size_t exactX = column("Exact Pe x");
    const std::size_t pointX = column("Simulated Samples/Pulse");
    const std::size_t errors = column("Simulated errors");
    for (std::size_t i = 0; i < samples.size(); ++i) {
      EXPECT_EQ(CsvNumber(rows[i + 1].at(exactX)), x[i]);
      EXPECT_EQ(CsvNumber(rows[i + 1].at(pointX)), x[i]);
      EXPECT_EQ(CsvNumber(rows[i + 1].at(errors)),
                static_cast<double>(run.Estimates[i].Counts.Errors));
    }

    page.RadioAgainstSnr->click();
    EXPECT_EQ(page.CurveChart->Title(), "Pe against SNR");
    EXPECT_EQ(page.CurveChart->AccessibleTitle(), "Pe against SNR");
    EXPECT_EQ(page.CurveChart->AxisTitle(AxisDirection::Horizontal), "SNR (dB)");
    EXPECT_EQ(page.ExactErrorSeries->Points(), snrCurve);
    EXPECT_EQ(page.CurveChart->BottomAxis().Minimum(), -5.5);
    EXPECT_EQ(page.CurveChart->BottomAxis().Maximum(), 15.5);
    // The points against L belong to no SNR: they are dropped, not set aside.
    EXPECT_TRUE(page.SimulatedPoints().X.empty());
    EXPECT_TRUE(page.LastRunPoints().X.empty());
    EXPECT_EQ(page.LabelCurveStatus->text(), "Simulated points: -");
    EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
  }
}

// The fixed SNR is read in the locale; what is no SNR is refused with the reason and leaves the
// curve against SNR drawn.
TEST_P(GainCurvePage, BadFixedSnrIsRefusedAndTheCurveStays) {
  TForm2 form;
  CurvesPage& page = *form.TabSheet4;
  form.PageControl1->setCurrentWidget(&page);
  const std::vector<ChartPoint> snrCurve = page.ExactErrorSeries->Points();
  const QString otherSeparator = GetParam().decimalPoint() == "." ? "0,5" : "0.5";
  struct Case {
    QString Text;
    QString Message;
  };
  for (const Case& c :
       {Case{"", "\"SNR (dB)\" is empty: enter a number of decibels"},
        Case{"ten", "'ten' is not a valid floating point value"},
        Case{otherSeparator, "'" + otherSeparator + "' is not a valid floating point value"},
        Case{"250", "The SNR must lie within -200 dB to 200 dB"},
        Case{L("-200.5"), "The SNR must lie within -200 dB to 200 dB"}}) {
    SCOPED_TRACE(c.Text.toStdString());
    page.RadioAgainstSnr->setChecked(true);
    page.EditFixedSnrDb->setText(c.Text);
    const qsizetype before = messages_.Messages().size();
    page.RadioAgainstSamples->click();
    EXPECT_EQ(messages_.Messages().mid(before), QStringList{c.Message});
    EXPECT_EQ(page.ExactErrorSeries->Points(), snrCurve);
    EXPECT_EQ(page.CurveChart->Title(), "Pe against SNR");
  }
  // At the ends of the limits the curve is drawn.
  page.EditFixedSnrDb->setText("200");
  const qsizetype before = messages_.Messages().size();
  page.DrawCurveBtn->click();
  EXPECT_EQ(messages_.Messages().size(), before);
  EXPECT_EQ(page.CurveChart->AxisTitle(AxisDirection::Horizontal), "Samples/Pulse");
}

// Project #2 with a prior of 0 has no MAP threshold at any L: no curve, and the status says so in
// the words of the axis.
TEST_P(GainCurvePage, NoThresholdAtAnyLIsCountedInValuesOfL) {
  TForm2 form;
  CurvesPage& page = *form.TabSheet4;
  form.TrackBarPithS->SetPosition(0);
  form.PageControl1->setCurrentWidget(&page);
  page.RadioBestG1->click();
  EXPECT_EQ(page.LabelCurveStatus->text(), "Simulated points: -, no threshold at 21 SNRs");
  page.RadioAgainstSamples->click();
  EXPECT_EQ(page.ExactErrorSeries->Count(), 0);
  EXPECT_EQ(page.LabelCurveStatus->text(),
            QStringLiteral("Simulated points: -, no threshold at %1 values of L")
                .arg(GainCurveSamples().size()));
  page.RunCurveBtn->click();
  EXPECT_FALSE(form.CurveRunning());
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// While a run goes on the new controls are disabled with the others, and all are named for a
// screen reader.
TEST_P(GainCurvePage, NewControlsAreNamedAndRestDuringARun) {
  TForm1 form;
  CurvesPage& page = *form.TabSheet4;
  form.show();
  for (QWidget* widget : std::initializer_list<QWidget*>{
           page.RadioAgainstSnr, page.RadioAgainstSamples, page.EditFixedSnrDb}) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(access, nullptr);
    EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    page.SetRunning(true);
    EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    page.SetRunning(false);
    EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
  }
  EXPECT_TRUE(page.LabelGainLaw->toolTip().contains("s / sqrt(L): a gain of 10 log10(L) dB"));
}

INSTANTIATE_TEST_SUITE_P(Locales, GainCurvePage, PointAndCommaLocales(), LocaleName);

}  // namespace
}  // namespace trelvane::testing
