// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Project #2 window's System page: creation, value bars, priors, region bars, zoom, sweep,
// reset, layout and names. Expected digits were cross-checked against an independent
// double-precision evaluation of the two densities and their areas.
#include "project_two/core/on_off_analysis.h"
#include "project_two/on_off_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>

using trelvane::ChartPoint;
using trelvane::ChartSeries;
using trelvane::testing::CommaLocale;
using trelvane::testing::CountByColour;
using trelvane::testing::PointLocale;
using trelvane::testing::ScopedLocale;

namespace {

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Mean 5, Std 1.41, G1 2.5 and P1 = P2 = 0.5: the threshold halfway between the pulses, so
// both errors are equal. '.' stands for the locale's decimal separator.
const std::pair<const char*, const char*> kForm2DefaultResults[] = {
    {"LabelMaxDistrValue", "Max Value = 0.282937787518747"},
    {"LabelPE0Error", "PE0 Error = 0.0411095539196551"},
    {"LabelPE1Error", "PE1 Error = 0.0411095539196551"},
    {"LabelPAllError", "Pe = 0.0411095539196551"},
};

// A test-side spy on the window's analyses: it counts the calls of CalculateErrors that reach the
// window once it is built (construction itself calls the window's own CalculateErrors).
class CountingForm2 : public TForm2 {
 public:
  void CalculateErrors(bool draw, double mean, double std) override {
    ++AnalysisRuns;
    TForm2::CalculateErrors(draw, mean, std);
  }

  int AnalysisRuns = 0;
};

class Form2System : public ::testing::TestWithParam<QLocale> {
 protected:
  // The locale is set before the window is built: widgets take it when they are created.
  Form2System() : locale_(GetParam()), form_(std::make_unique<CountingForm2>()) {}

  QString L(QString text) const { return text.replace('.', GetParam().decimalPoint()); }
  QString Text(const char* name) const {
    const auto* label = form_->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
  }

  ScopedLocale locale_;
  std::unique_ptr<CountingForm2> form_;
};

TEST_P(Form2System, NewWindowShowsTheDefaults) {
  const TForm2& form = *form_;
  for (const auto& [label, text] : kForm2DefaultResults) EXPECT_EQ(Text(label), L(text)) << label;
  // Written by their handlers when creation moved the bars from 10 and 200.
  EXPECT_EQ(Text("LabelG1"), L("G1 = 2.5"));
  EXPECT_EQ(Text("LabelMean"), "Mean = 5");
  // Design captions, shown as stored whatever the locale: their bars did not move.
  EXPECT_EQ(Text("LabelStd"), "Std = 1,41");
  EXPECT_EQ(Text("LabelPith"), "P(1) = 0,5 , P(2) = 0,5");
  EXPECT_EQ(Text("LabelMinValue"), "Min Value = -");

  EXPECT_EQ(form.Mean, 5.0);
  EXPECT_EQ(form.Std, 1.41);
  EXPECT_EQ(form.G1, 2.5);
  EXPECT_EQ(form.P1, 0.5);
  EXPECT_EQ(form.P2, 0.5);
  EXPECT_EQ(form.TrackBarG1->Position(), 25);
  EXPECT_EQ(form.TrackBarMean->Position(), 500);

  EXPECT_EQ(form.ListBox1->count(), 0);
  EXPECT_EQ(form.Series2->Count(), 0);
  EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 521);
  EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
  EXPECT_EQ(form.TrackBarChartLeftAxisMax->Position(), 15);
  EXPECT_EQ(form.Chart2->BottomAxis().Minimum(), -15);
  EXPECT_EQ(form.Chart2->BottomAxis().Maximum(), 15);
  EXPECT_EQ(form.Chart2->LeftAxis().Maximum(), form.MaxDistrValue + 0.01);

  EXPECT_EQ(form.NumberOfSamples, 10000);
  EXPECT_EQ(form.TrackBar1->Position(), 500);
  EXPECT_EQ(form.Label6->text(), "500");
}

TEST_P(Form2System, EachValueBarRecomputesAndWritesItsLabelInTheLocale) {
  struct Case {
    trelvane::TrackBar* Bar;
    int Position;
    QLabel* Label;
    const char* Text;
  };
  const Case cases[] = {
      {form_->TrackBarStd, 250, form_->LabelStd, "Std = 2.5"},
      {form_->TrackBarMean, 123, form_->LabelMean, "Mean = 1.23"},
      {form_->TrackBarG1, -25, form_->LabelG1, "G1 = -2.5"},
      {form_->TrackBarPith, 30, form_->LabelPith, "P(1) = 0.3 , P(2) = 0.7"},
  };
  for (const Case& c : cases) {
    const int runsBefore = form_->AnalysisRuns;
    c.Bar->SetPosition(c.Position);
    EXPECT_EQ(c.Label->text(), L(c.Text)) << c.Text;
    EXPECT_EQ(form_->AnalysisRuns, runsBefore + 1) << c.Text;
  }
  EXPECT_EQ(form_->Std, 2.5);
  EXPECT_EQ(form_->Mean, 1.23);
  EXPECT_EQ(form_->G1, -2.5);
  EXPECT_EQ(form_->P1, 0.3);
  EXPECT_EQ(form_->P2, 0.7);
}

TEST_P(Form2System, SweepListsEveryThresholdAndRestoresTheBarsThreshold) {
  const QString resultsBefore = form_->LabelPAllError->text();

  form_->PeBtn->click();
  form_->PeBtn->click();  // a second sweep replaces the first

  ASSERT_EQ(form_->ListBox1->count(), 441);
  EXPECT_EQ(form_->ListBox1->item(0)->text(), L("0.5 | -14"));
  EXPECT_EQ(form_->ListBox1->item(165)->text(), L("0.0411095539196551 | 2.5"));
  EXPECT_EQ(form_->ListBox1->item(440)->text(), L("0.5 | 30"));
  EXPECT_EQ(form_->Series2->Count(), 441);
  EXPECT_EQ(CountByColour(*form_->Series2), (std::map<QRgb, int>{{kBlue, 441}}));
  EXPECT_EQ(form_->Series2->Points().front().X, -14.0);
  EXPECT_EQ(form_->Series2->Points().back().X, 30.0);
  EXPECT_EQ(form_->LabelMinValue->text(), L("Min Value = 0.0411095539196551 (2.5)"));
  // The left axis' maximum is the sum of the largest and the smallest value.
  EXPECT_NEAR(form_->Chart1->LeftAxis().Maximum(), 0.541109553919655, 1e-15);

  // Back at the bar's threshold: field, bar, label, result labels and density chart.
  EXPECT_EQ(form_->G1, 2.5);
  EXPECT_EQ(form_->TrackBarG1->Position(), 25);
  EXPECT_EQ(form_->LabelG1->text(), L("G1 = 2.5"));
  EXPECT_EQ(form_->LabelPAllError->text(), resultsBefore);
  const auto& markers = form_->Series1->Points();
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].X, 2.5);
  EXPECT_EQ(form_->Series5->Count(), 2002);
}

// Creation runs FormCreate with the G1 and Mean bars where they are built (10 and 200): the G1
// handler, the Mean handler, then FormCreate's own analysis. A reset from those positions runs
// the same steps.
TEST_P(Form2System, FormCreateFromTheBuiltPositionsAnalysesThreeTimes) {
  form_->TrackBarG1->SetPosition(10);
  form_->TrackBarMean->SetPosition(200);
  const int runsBefore = form_->AnalysisRuns;

  form_->ResetBtn->click();

  EXPECT_EQ(form_->AnalysisRuns, runsBefore + 3);
  for (const auto& [label, text] : kForm2DefaultResults) EXPECT_EQ(Text(label), L(text)) << label;
}

TEST_P(Form2System, ResetWithNoBarMovedRunsNoValueHandler) {
  // A handler that ran would overwrite these texts.
  for (QLabel* label : {form_->LabelG1, form_->LabelMean, form_->LabelStd, form_->LabelPith}) {
    label->setText(QStringLiteral("untouched"));
  }
  const int runsBefore = form_->AnalysisRuns;

  form_->ResetBtn->click();

  for (QLabel* label : {form_->LabelG1, form_->LabelMean, form_->LabelStd, form_->LabelPith}) {
    EXPECT_EQ(label->text(), "untouched") << label->objectName().toStdString();
  }
  EXPECT_EQ(form_->AnalysisRuns, runsBefore + 1);  // only FormCreate's own analysis
  EXPECT_EQ(form_->LabelPAllError->text(), L(kForm2DefaultResults[3].second));
}

TEST_P(Form2System, ResetAfterTheThresholdMovedRunsItsHandlerAndEmptiesTheSweep) {
  form_->PeBtn->click();
  const double sweepMaximum = form_->Chart1->LeftAxis().Maximum();
  form_->TrackBarG1->SetPosition(100);
  form_->TrackBarChartLeftAxisMax->SetPosition(60);
  form_->TrackBar1->SetPosition(40);
  form_->SpinEditSamples->SetValue(20000);
  form_->LabelMean->setText(QStringLiteral("untouched"));
  const int runsBefore = form_->AnalysisRuns;

  form_->ResetBtn->click();

  EXPECT_EQ(form_->AnalysisRuns, runsBefore + 2);  // TrackBarG1Change, then FormCreate's own
  EXPECT_EQ(form_->G1, 2.5);
  EXPECT_EQ(form_->LabelG1->text(), L("G1 = 2.5"));
  EXPECT_EQ(form_->LabelMean->text(), "untouched");
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_EQ(form_->Series2->Count(), 0);
  EXPECT_EQ(form_->LabelMinValue->text(), "Min Value = -");
  EXPECT_EQ(form_->Chart1->LeftAxis().Maximum(), sweepMaximum);
  EXPECT_EQ(form_->Chart2->BottomAxis().Maximum(), 15);
  EXPECT_EQ(form_->Chart2->BottomAxis().Minimum(), -15);
  EXPECT_EQ(form_->Series1->Points().at(0).X, 2.5);
  EXPECT_EQ(form_->LabelPAllError->text(), L(kForm2DefaultResults[3].second));
  // Of the Simulation page: the sample count re-read as it stands, the zoom bar back at 500.
  EXPECT_EQ(form_->NumberOfSamples, 20000);
  EXPECT_EQ(form_->TrackBar1->Position(), 500);
  EXPECT_EQ(form_->Label6->text(), "500");
}

INSTANTIATE_TEST_SUITE_P(Locales, Form2System, ::testing::Values(PointLocale(), CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           return param.index == 0 ? "Point" : "Comma";
                         });

class Form2Chart : public ::testing::Test {
 protected:
  ScopedLocale locale_{PointLocale()};
  std::unique_ptr<TForm2> form_ = std::make_unique<TForm2>();
};

// At G1 = 3 the two errors differ, so the priors' weights show.
TEST_F(Form2Chart, PriorsWeighTheTwoErrors) {
  form_->TrackBarG1->SetPosition(30);
  trelvane::OnOffAnalysis core;
  trelvane::AnalyseOnOff(5.0, 1.41, 3.0, 0.5, 0.5, core);
  ASSERT_EQ(form_->LabelPE0Error->text(), "PE0 Error = 0.018190777576979");
  ASSERT_EQ(form_->LabelPE1Error->text(), "PE1 Error = 0.0832912499324998");

  struct Case {
    int Position;
    double Pe;  // exactly
    const char* PeText;
    const char* PriorText;
  };
  const Case cases[] = {
      {0, core.PE0Error, "Pe = 0.018190777576979", "P(1) = 0 , P(2) = 1"},
      {100, core.PE1Error, "Pe = 0.0832912499324998", "P(1) = 1 , P(2) = 0"},
      {30, 0.7 * core.PE0Error + 0.3 * core.PE1Error, "Pe = 0.0377209192836352",
       "P(1) = 0.3 , P(2) = 0.7"},
  };
  for (const Case& c : cases) {
    form_->Series1->Clear();  // a redraw puts the marker back
    form_->TrackBarPith->SetPosition(c.Position);
    EXPECT_EQ(form_->Pe, c.Pe) << c.Position;
    EXPECT_EQ(form_->LabelPAllError->text(), c.PeText);
    EXPECT_EQ(form_->LabelPith->text(), c.PriorText);
    ASSERT_EQ(form_->Series1->Count(), 1) << c.Position;
    EXPECT_EQ(form_->Series1->Points()[0].X, 3.0);
    EXPECT_EQ(form_->Series5->Count(), 2002);
  }
}

TEST_F(Form2Chart, RegionBarsAndTheMarkerFollowTheThreshold) {
  struct Case {
    int Position;
    int Green;
    int Red;
  };
  const Case cases[] = {{25, 1026, 976}, {-140, 861, 1141}, {300, 1301, 701}};
  for (const Case& c : cases) {
    form_->TrackBarG1->SetPosition(c.Position);
    const double g1 = c.Position / 10.0;
    const auto& bars = form_->Series5->Points();
    ASSERT_EQ(bars.size(), 2002u) << c.Position;
    EXPECT_EQ(CountByColour(*form_->Series5),
              (std::map<QRgb, int>{{kGreen, c.Green}, {kRed, c.Red}}))
        << c.Position;

    // Green run from -100 up to the threshold over the density of pulse 1, then the red run
    // from the threshold to 100 over the density of pulse 0: the threshold carries both.
    const auto& pdf0 = form_->Series3->Points();
    const auto& pdf1 = form_->Series4->Points();
    const auto green = static_cast<std::size_t>(c.Green);
    EXPECT_EQ(bars.front().X, -100.0);
    EXPECT_EQ(bars[green - 1].X, g1);
    EXPECT_EQ(bars[green].X, g1);
    EXPECT_EQ(bars.back().X, 100.0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
      const bool inGreenRun = i < green;
      ASSERT_EQ(bars[i].Colour, inGreenRun ? kGreen : kRed) << i;
      // The red run starts again at the threshold: bar i stands on grid index i - 1.
      const ChartPoint& density = inGreenRun ? pdf1[i] : pdf0[i - 1];
      ASSERT_EQ(bars[i].X, density.X) << i;
      ASSERT_EQ(bars[i].Y, density.Y) << i;
    }

    const auto& markers = form_->Series1->Points();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].X, g1);
    EXPECT_EQ(markers[0].Y, form_->MaxDistrValue);
    EXPECT_EQ(markers[0].Colour, kBlack);
    // The marker lies inside the range shown at the default zoom.
    EXPECT_GE(markers[0].X, form_->Chart2->BottomAxis().Minimum());
  }
}

TEST_F(Form2Chart, DensityLinesUseTheSeriesOwnColours) {
  const ChartSeries& pdf0 = *form_->Series3;
  const ChartSeries& pdf1 = *form_->Series4;
  EXPECT_EQ(CountByColour(pdf0), (std::map<QRgb, int>{{kRed, 2001}}));
  EXPECT_EQ(CountByColour(pdf1), (std::map<QRgb, int>{{kGreen, 2001}}));
  EXPECT_EQ(pdf0.Points().front().X, -100);
  EXPECT_EQ(pdf0.Points().back().X, 100);
  // Pulse 0 peaks at x = 0, pulse 1 at x = Mean = 5.
  EXPECT_EQ(pdf0.Points()[1000].Y, form_->MaxDistrValue);
  EXPECT_EQ(pdf1.Points()[1050].Y, form_->MaxDistrValue);
}

TEST_F(Form2Chart, ZoomBarSetsTheHorizontalRange) {
  for (const int position : {100, 1, 14}) {
    form_->TrackBarChartLeftAxisMax->SetPosition(position);
    EXPECT_EQ(form_->Chart2->BottomAxis().Minimum(), -position);
    EXPECT_EQ(form_->Chart2->BottomAxis().Maximum(), position);
  }
}

TEST_F(Form2Chart, AnalysisWithoutDrawingLeavesTheChartAlone) {
  const QString pe = form_->LabelPAllError->text();
  const double axisMaximum = form_->Chart2->LeftAxis().Maximum();
  form_->G1 = -5.0;
  form_->Std = 3.0;
  form_->CalculateErrors(false, form_->Mean, form_->Std);
  EXPECT_NE(form_->LabelPAllError->text(), pe);
  EXPECT_EQ(form_->Series1->Points().at(0).X, 2.5);
  EXPECT_EQ(form_->Chart2->LeftAxis().Maximum(), axisMaximum);
}

TEST_F(Form2Chart, WindowIsAFixedSizeWindowOfItsOwnColour) {
  EXPECT_EQ(form_->windowTitle(), "Project #2");
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());  // not resizable
  EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
}

TEST_F(Form2Chart, ControlsCarryTheirNamesForTestsAndScreenReaders) {
  const std::pair<const char*, const char*> named[] = {{"TrackBarStd", "Std"},
                                                       {"TrackBarMean", "Mean"},
                                                       {"TrackBarG1", "G1"},
                                                       {"TrackBarPith", "P(1)/P(2)"},
                                                       {"TrackBarChartLeftAxisMax", "Zoom"},
                                                       {"TrackBar1", "Zoom"},
                                                       {"SpinEditSamples", "Number Of Samples"}};
  for (const auto& [name, accessible] : named) {
    auto* control = form_->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr) << name;
    EXPECT_EQ(face->text(QAccessible::Name), accessible) << name;
  }
  for (const char* name :
       {"PageControl1", "TabSheet1", "TabSheet2", "CloseBtn", "GroupBox1", "GroupBox2", "GroupBox3",
        "Chart2", "Chart1", "ListBox1", "PeBtn", "ResetBtn", "LabelMaxDistrValue", "LabelPE0Error",
        "LabelPE1Error", "LabelPAllError", "LabelMinValue", "Label6"}) {
    EXPECT_NE(form_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
}

TEST(Form2Window, ClosingOneFreesItAndLeavesTheOther) {
  QPointer<TForm2> first = new TForm2();
  QPointer<TForm2> second = new TForm2();
  first->show();
  second->show();
  first->CloseBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(second->isVisible());
  second->close();  // by the title bar: the same close handler frees it
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
}

}  // namespace
