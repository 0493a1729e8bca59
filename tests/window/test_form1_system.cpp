// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Project #1 window's System page: defaults, value bars, zoom, sweep and reset.
// Expected digits were cross-checked against an independent double-precision evaluation of
// the densities and areas.
#include "project_one/antipodal_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <map>
#include <memory>

using trelvane::ChartPoint;
using trelvane::ChartSeries;
using trelvane::testing::CommaLocale;
using trelvane::testing::CountByColour;
using trelvane::testing::PointLocale;
using trelvane::testing::ScopedLocale;

namespace {

// The default window's result labels, with '.' standing for the locale's separator.
const std::vector<std::pair<const char*, QString>> kDefaultResults{
    {"LabelADError", "Error (A/D) = 1.11022302462516E-16"},
    {"LabelMaxDistrValue", "Max Value = 0.282937787518747"},
    {"LabelOverLapedArea", "Overlaped Area = 0.156235916723111"},
    {"LabelPQError", "PQ1 Error = PQ0 Error = 0.234938875908862"},
    {"LabelPAError", "P(A) Error = P(-A) Error = 0.018190777576979"},
    {"LabelKError", "P(K) Error = 0.0832912499324998"},
    {"LabelPAllError", "Pe = 0.0377591302091646"},
};

// Every '.' in the text is replaced, so pass only texts whose points are decimal separators: under
// a comma "1.11E-16" becomes "1,11E-16".
QString Localised(QString text, const QLocale& locale) {
  return text.replace('.', locale.decimalPoint());
}

// A missing label yields a text with its name instead of a null dereference, so the comparison in
// the caller fails and says which label was not found.
QString Text(const QWidget& window, const char* label) {
  const auto* found = window.findChild<QLabel*>(QString::fromLatin1(label));
  return found ? found->text() : QStringLiteral("<no label %1>").arg(label);
}

// Each test runs once per locale. Expected texts with a decimal point go through L(), except the
// design captions, which are compared as stored.
class Form1System : public ::testing::TestWithParam<QLocale> {
 protected:
  Form1System() : locale_(GetParam()), form_(std::make_unique<TForm1>()) {}
  QString L(const QString& text) const { return Localised(text, GetParam()); }

  // Members are built in this order and destroyed in reverse, so the locale is in place before the
  // window's constructor writes its result labels and outlasts the window.
  ScopedLocale locale_;
  std::unique_ptr<TForm1> form_;
};

TEST_P(Form1System, NewWindowShowsTheDefaults) {
  const TForm1& form = *form_;
  for (const auto& [label, text] : kDefaultResults) EXPECT_EQ(Text(form, label), L(text)) << label;
  EXPECT_EQ(Text(form, "LabelG1"), "G1 = 1");
  // Design captions, shown as stored whatever the locale: their bars did not move.
  EXPECT_EQ(Text(form, "LabelStd"), "Std = 1,41");
  EXPECT_EQ(Text(form, "LabelMean"), "Mean = 2");
  EXPECT_EQ(Text(form, "LabelPith"), "P(1) = 0,5 , P(2) = 0,5");
  EXPECT_EQ(Text(form, "LabelMinValue"), "Min Value = -");
  EXPECT_EQ(form.ListBox1->count(), 0);
  EXPECT_EQ(form.Series2->Count(), 0);
  EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);

  EXPECT_EQ(form.TrackBarChartLeftAxisMax->Position(), 15);
  EXPECT_EQ(form.Chart2->BottomAxis().Minimum(), -15);
  EXPECT_EQ(form.Chart2->BottomAxis().Maximum(), 15);
  // The axis ends 0.01 above the density's peak, here 0.282937787518747 + 0.01 =
  // 0.292937787518747.
  EXPECT_DOUBLE_EQ(form.Chart2->LeftAxis().Maximum(), form.MaxDistrValue + 0.01);
  EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 521);

  EXPECT_EQ(form.NumberOfSamples, 10000);
  EXPECT_EQ(form.Label6->text(), "500");
}

// The bars hold whole numbers: hundredths for Std, Mean and the prior (250 gives 2.5, 123 gives
// 1.23), tenths for G1 (25 gives 2.5). The labels are read without running an event loop, so the
// handlers must run inside SetPosition.
TEST_P(Form1System, ValueBarsWriteTheirLabelsInTheLocale) {
  form_->TrackBarStd->SetPosition(250);
  form_->TrackBarMean->SetPosition(123);
  form_->TrackBarG1->SetPosition(25);
  form_->TrackBarPith->SetPosition(30);
  EXPECT_EQ(form_->LabelStd->text(), L("Std = 2.5"));
  EXPECT_EQ(form_->LabelMean->text(), L("Mean = 1.23"));
  EXPECT_EQ(form_->LabelG1->text(), L("G1 = 2.5"));
  EXPECT_EQ(form_->LabelPith->text(), L("P(1) = 0.3 , P(2) = 0.7"));
  EXPECT_EQ(form_->Std, 2.5);
  EXPECT_EQ(form_->Mean, 1.23);
  EXPECT_EQ(form_->G1, 2.5);
}

// The sweep takes G1 from 0 to 30 in steps of 0.1, which with both ends makes 301 rows of the form
// "error | threshold"; row i holds threshold i / 10. It has to leave G1, its labels and the
// markers as the bar had set them.
TEST_P(Form1System, SweepListsEveryThresholdAndRestoresTheBarsThreshold) {
  const QString resultsBefore = form_->LabelPAllError->text();
  const std::vector<ChartPoint> markersBefore = form_->Series1->Points();

  form_->PeBtn->click();
  form_->PeBtn->click();  // a second sweep replaces the first

  ASSERT_EQ(form_->ListBox1->count(), 301);
  // With threshold 0 nothing falls between -G1 and G1, and the error equals the default window's
  // P(K) Error.
  EXPECT_EQ(form_->ListBox1->item(0)->text(), L("0.0832912499324998 | 0"));
  EXPECT_EQ(form_->ListBox1->item(12)->text().section(" | ", 1), L("1.2"));
  EXPECT_TRUE(form_->ListBox1->item(300)->text().endsWith(" | 30"));
  EXPECT_EQ(form_->Series2->Count(), 301);
  EXPECT_EQ(CountByColour(*form_->Series2), (std::map<QRgb, int>{{qRgb(0, 0, 255), 301}}));
  // The minimum lies at 1.2, below the 0.0377591302091646 of the default G1 = 1. With the largest
  // value, 0.0832912499324998, it adds up to the axis maximum checked next.
  EXPECT_EQ(form_->LabelMinValue->text(), L("Min Value = 0.0366112612278025 (1.2)"));
  // The left axis' maximum is the sum of the largest and the smallest value.
  EXPECT_NEAR(form_->Chart1->LeftAxis().Maximum(), 0.119902511160302, 1e-15);

  EXPECT_EQ(form_->G1, 1.0);
  EXPECT_EQ(form_->LabelG1->text(), "G1 = 1");
  EXPECT_EQ(form_->LabelPAllError->text(), resultsBefore);
  EXPECT_EQ(form_->Series1->Points().size(), markersBefore.size());
  EXPECT_EQ(form_->Series1->Points()[0].X, 1.0);
}

TEST_P(Form1System, ResetRunsTheHandlersOfMovedBarsAndEmptiesTheSweep) {
  form_->PeBtn->click();
  // Kept because a reset empties the list and the series but does not rescale this axis.
  const double sweepMaximum = form_->Chart1->LeftAxis().Maximum();
  form_->TrackBarStd->SetPosition(500);
  form_->TrackBarChartLeftAxisMax->SetPosition(60);

  form_->ResetBtn->click();

  EXPECT_EQ(form_->LabelStd->text(), L("Std = 1.41"));  // written by the handler this time
  EXPECT_EQ(form_->LabelMean->text(), "Mean = 2");      // never moved: design caption
  EXPECT_EQ(form_->Std, 1.41);
  EXPECT_EQ(form_->ListBox1->count(), 0);
  EXPECT_EQ(form_->Series2->Count(), 0);
  EXPECT_EQ(form_->LabelMinValue->text(), "Min Value = -");
  EXPECT_EQ(form_->Chart1->LeftAxis().Maximum(), sweepMaximum);
  EXPECT_EQ(form_->Chart2->BottomAxis().Maximum(), 15);
  // The total error must stay the last entry of kDefaultResults, since it is fetched here by
  // position.
  EXPECT_EQ(form_->LabelPAllError->text(), L(kDefaultResults.back().second));
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1System, ::testing::Values(PointLocale(), CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           // Test names may hold only letters, digits and underscores, so the
                           // index is turned into a word; the order must match the Values() list
                           // above.
                           return param.index == 0 ? "Point" : "Comma";
                         });

// These tests concern geometry and colours, so one locale is enough and expected texts can be
// written with a plain point.
class Form1Chart : public ::testing::Test {
 protected:
  ScopedLocale locale_{PointLocale()};
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
};

TEST_F(Form1Chart, RegionBarsFollowTheThreshold) {
  const QRgb green = qRgb(0, 128, 0), gray = qRgb(128, 128, 128), red = qRgb(255, 0, 0);
  struct Case {
    int Position;
    std::map<QRgb, int> Counts;
    double FirstGray;  // x of the first gray bar, when there is one
  };
  const Case cases[] = {
      {10, {{green, 991}, {gray, 20}, {red, 990}}, -0.9},
      {0, {{green, 1001}, {red, 1000}}, 0},
      {300, {{green, 701}, {gray, 600}, {red, 700}}, -29.9},
  };
  for (const Case& c : cases) {
    form_->TrackBarG1->SetPosition(c.Position);
    const ChartSeries& bars = *form_->Series5;
    EXPECT_EQ(bars.Count(), 2001) << c.Position;
    // Comparing whole maps also rejects a colour that is not listed, so at position 0 a single
    // gray bar would fail the test.
    EXPECT_EQ(CountByColour(bars), c.Counts) << c.Position;
    const auto gray0 = std::find_if(bars.Points().begin(), bars.Points().end(),
                                    [&](const ChartPoint& p) { return p.Colour == gray; });
    if (gray0 != bars.Points().end()) {
      EXPECT_DOUBLE_EQ(gray0->X, c.FirstGray);
    }

    // Each bar is as high as the smaller density at its place: the overlapped area.
    const auto& lower = form_->Series3->Points();
    const auto& upper = form_->Series4->Points();
    for (std::size_t i = 0; i < bars.Points().size(); ++i) {
      const ChartPoint& bar = bars.Points()[i];
      // The three series share one grid, and the exact comparison guards the pairing by index that
      // the height check relies on.
      ASSERT_EQ(lower[i].X, bar.X);
      ASSERT_EQ(bar.Y, std::min(lower[i].Y, upper[i].Y)) << "x = " << bar.X;
    }
    const auto& markers = form_->Series1->Points();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].X, form_->G1);
    // At threshold 0 this is -0.0, which compares equal to 0, so both markers stand at the same
    // place.
    EXPECT_EQ(markers[1].X, -form_->G1);
    EXPECT_EQ(markers[0].Y, form_->MaxDistrValue);
    EXPECT_EQ(markers[0].Colour, qRgb(0, 0, 0));
  }
}

TEST_F(Form1Chart, DensityLinesUseTheSeriesOwnColours) {
  EXPECT_EQ(form_->Series3->Count(), 2001);
  EXPECT_EQ(CountByColour(*form_->Series3), (std::map<QRgb, int>{{qRgb(255, 0, 0), 2001}}));
  EXPECT_EQ(CountByColour(*form_->Series4), (std::map<QRgb, int>{{qRgb(0, 128, 0), 2001}}));
  EXPECT_EQ(form_->Series3->Points().front().X, -100);
  EXPECT_EQ(form_->Series3->Points().back().X, 100);
}

TEST_F(Form1Chart, PriorBarChangesNothingButItsLabel) {
  const QString pe = form_->LabelPAllError->text();
  const std::vector<ChartPoint> bars = form_->Series5->Points();
  form_->TrackBarPith->SetPosition(30);
  EXPECT_EQ(form_->LabelPith->text(), "P(1) = 0.3 , P(2) = 0.7");
  EXPECT_EQ(form_->P1, 0.3);
  EXPECT_EQ(form_->P2, 0.7);
  // P(A) Error and P(-A) Error are equal, so weighting them 0.3 and 0.7 gives the same total as
  // 0.5 and 0.5.
  EXPECT_EQ(form_->LabelPAllError->text(), pe);
  EXPECT_EQ(form_->Series5->Points().size(), bars.size());
}

TEST_F(Form1Chart, ZoomBarSetsTheHorizontalRange) {
  // No position repeats the one before it, nor the initial 15, so each step really moves the bar.
  for (const int position : {100, 1, 37}) {
    form_->TrackBarChartLeftAxisMax->SetPosition(position);
    EXPECT_EQ(form_->Chart2->BottomAxis().Minimum(), -position);
    EXPECT_EQ(form_->Chart2->BottomAxis().Maximum(), position);
  }
}

TEST_F(Form1Chart, AnalysisWithoutDrawingLeavesTheChartAlone) {
  const std::vector<ChartPoint> markers = form_->Series1->Points();
  const QString pe = form_->LabelPAllError->text();
  // Setting the field directly bypasses the bar and its handler, so nothing is redrawn before the
  // call below. With false as its first argument, that call rewrites the labels but leaves the
  // markers at the old threshold.
  form_->G1 = 2.0;
  form_->CalculateErrors(false, form_->Mean, form_->Std);
  EXPECT_NE(form_->LabelPAllError->text(), pe);
  ASSERT_EQ(form_->Series1->Points().size(), markers.size());
  EXPECT_EQ(form_->Series1->Points()[0].X, markers[0].X);
}

// Mean 30 and Std 0.5: the density of -A vanishes on the whole non-negative half, so every
// error probability of the sweep is 0 and the F(G1) axis runs from 0 to 0.
TEST_F(Form1Chart, SweepOfVanishingErrorsDrawsAZeroWidthAxis) {
  // The bars hold hundredths. From -30 to 0 is 60 standard deviations, and exp(-1800) is far below
  // the smallest double, so the density becomes exactly 0.
  form_->TrackBarMean->SetPosition(3000);
  form_->TrackBarStd->SetPosition(50);
  form_->PeBtn->click();
  for (int i = 0; i < form_->ListBox1->count(); ++i) {
    ASSERT_TRUE(form_->ListBox1->item(i)->text().startsWith("0 | ")) << i;
  }
  // All thresholds tie at 0 and the label names the first, so a later equal value must not replace
  // the minimum.
  EXPECT_EQ(form_->LabelMinValue->text(), "Min Value = 0 (0)");
  EXPECT_EQ(form_->Chart1->LeftAxis().Minimum(), 0);
  EXPECT_EQ(form_->Chart1->LeftAxis().Maximum(), 0);
  // Rendering has to cope with an axis of width 0, where scaling by the range would divide by
  // zero.
  EXPECT_FALSE(form_->Chart1->Render(367, 144).isNull());
}

TEST_F(Form1Chart, ControlsCarryTheirNamesForTestsAndScreenReaders) {
  const std::pair<const char*, const char*> named[] = {{"TrackBarStd", "Std"},
                                                       {"TrackBarMean", "Mean"},
                                                       {"TrackBarG1", "G1"},
                                                       {"TrackBarPith", "P(1)/P(2)"},
                                                       {"TrackBarChartLeftAxisMax", "Zoom"}};
  // findChild looks up the object name, while a screen reader is given the accessible name; the
  // two are set separately and differ.
  for (const auto& [name, accessible] : named) {
    const auto* bar = form_->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(bar, nullptr) << name;
    EXPECT_EQ(bar->accessibleName(), accessible);
  }
  for (const char* name : {"Chart2", "Chart1", "ListBox1", "PeBtn", "ResetBtn", "CloseBtn",
                           "LabelPAllError", "LabelMinValue", "PageControl1"}) {
    EXPECT_NE(form_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
}

TEST(Form1Window, ClosingFreesTheWindow) {
  // The window deletes itself on closing, so a unique_ptr would delete it twice. QPointer owns
  // nothing and turns null once the object is destroyed.
  QPointer<TForm1> form = new TForm1();
  form->show();
  form->CloseBtn->click();
  // No event loop runs here, so the pending deferred deletion has to be delivered by hand; without
  // this the window would still exist at the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull());
}

}  // namespace
