// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How both windows' charts are laid out where the pictures matter: the three signal charts start
// their plot areas at one x with labels that do not overlap, and the density chart's decision
// regions are solid at every zoom.
#include "common/ui/widgets.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelvane::testing {
namespace {

template <class Form>
class ChartLayout : public ::testing::Test {
 protected:
  ScopedSeed seed_;
  MessageRecorder messages_;
};

using Forms = ::testing::Types<TForm1, TForm2>;
TYPED_TEST_SUITE(ChartLayout, Forms);

// Trains of very different magnitudes, so that the three charts' labels differ in width: each
// drawing leaves the Signal, Noise and Signal + Noise plot areas starting at the same x, and on
// each 112-pixel chart the vertical labels stand at least a label's height apart.
TYPED_TEST(ChartLayout, SignalChartsStartAtOneXWithReadableLabels) {
  struct Case {
    int PulseValue;
    const char* Mean;
    const char* Deviation;
  };
  const Case cases[] = {{2, "0", "1.414"}, {100, "0", "0.0000001"}, {1, "-250000.5", "120000"}};
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    const ScopedLocale scopedLocale(locale);
    TypeParam form;
    for (const Case& c : cases) {
      SCOPED_TRACE(locale.name().toStdString() + " " + c.Deviation);
      form.SpinEditPulseValue->SetValue(c.PulseValue);
      form.EditMeanS->setText(Localised(c.Mean, locale));
      form.EditStdS->setText(Localised(c.Deviation, locale));
      form.CreateSignalsBtn->click();
      ASSERT_TRUE(this->messages_.Messages().isEmpty());
      std::vector<int> lefts;
      for (Chart* chart : ChartsOf(form)) {
        ASSERT_FALSE(chart->Render(chart->width(), chart->height()).isNull());
        lefts.push_back(chart->PlotArea().left());
        const std::vector<double> ticks = chart->LeftTickPixels();
        EXPECT_GE(ticks.size(), 2u);
        for (std::size_t i = 1; i < ticks.size(); ++i) {
          EXPECT_GE(std::abs(ticks[i] - ticks[i - 1]), chart->TickLabelHeight())
              << chart->objectName().toStdString();
        }
      }
      EXPECT_EQ(lefts, std::vector<int>(3, lefts[0]));
    }
  }
}

// Background pixels on the row just above the density chart's base between neighbouring region
// bars: bars of one colour one grid step apart, both at least three pixels high.
int RegionGaps(Chart& chart, const ChartSeries& regions) {
  const QImage image = chart.Render(chart.width(), chart.height()).toImage();
  const QRect area = chart.PlotArea();
  const double left = chart.BottomAxis().Minimum();
  const double right = chart.BottomAxis().Maximum();
  const double top = chart.LeftAxis().Maximum();
  const auto column = [&](double x) {
    return area.left() + (x - left) / (right - left) * area.width();
  };
  const auto tall = [&](const ChartPoint& point) { return point.Y / top * area.height() >= 3; };
  const std::vector<ChartPoint>& points = regions.Points();
  int gaps = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const ChartPoint& a = points[i - 1];
    const ChartPoint& b = points[i];
    if (a.Colour != b.Colour || std::abs(b.X - a.X - 0.1) > 1e-9 || !tall(a) || !tall(b)) continue;
    const int from = std::max(area.left(), static_cast<int>(std::ceil(column(a.X))));
    const int to = std::min(area.right(), static_cast<int>(std::floor(column(b.X))));
    for (int x = from; x <= to; ++x) gaps += image.pixelColor(x, area.bottom() - 1) == kClSilver;
  }
  return gaps;
}

// The regions of the default analysis, and of one with a wide deviation and a threshold far out,
// drawn at zoom positions from the closest to the widest.
TYPED_TEST(ChartLayout, DensityRegionsAreSolidAtEveryZoom) {
  TypeParam form;
  for (const bool wide : {false, true}) {
    if (wide) {
      form.TrackBarStd->SetPosition(600);
      form.TrackBarG1->SetPosition(80);
    }
    for (const int zoom : {1, 2, 5, 15, 40, 100}) {
      SCOPED_TRACE(zoom);
      form.TrackBarChartLeftAxisMax->SetPosition(zoom);
      EXPECT_EQ(RegionGaps(*form.Chart2, *form.Series5), 0);
    }
  }
}

// The ROC's legend names the curves at other SNRs only while they are drawn, and the
// Simulation page's ROC only while it is not the System page's.
TEST(ChartLegend, TheRocNamesOnlyTheCurvesDrawn) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  form.PageControl1->setCurrentWidget(form.TabSheet4);
  form.RocChart->Render(330, 210);
  // The Simulation page's deviation (1.414) is not the System page's (1.41).
  EXPECT_EQ(form.RocChart->LegendNames(), (QStringList{"ROC", "ROC, Simulation page", "G1",
                                                       "MAP threshold", "False alarm rate"}));
  form.CheckBoxOtherSnrs->click();
  form.RocChart->Render(330, 210);
  EXPECT_EQ(form.RocChart->LegendNames(),
            (QStringList{"ROC", "ROC, Simulation page", "SNR + 6 dB", "SNR + 3 dB", "SNR - 3 dB",
                         "SNR - 6 dB", "G1", "MAP threshold", "False alarm rate"}));
  form.EditStdS->setText(QStringLiteral("1.41"));
  form.CheckBoxOtherSnrs->click();
  form.RocChart->Render(330, 210);
  EXPECT_EQ(form.RocChart->LegendNames(),
            (QStringList{"ROC", "G1", "MAP threshold", "False alarm rate"}));
}

// On Project #2's Theory page the legends stand above the plot areas, where they cover none of
// the densities' peaks, threshold lines or markers, and name every series drawn.
TEST(ChartLegend, TheTheoryPageLegendsStandAboveThePlots) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  form.show();
  form.PageControl1->setCurrentWidget(form.TabSheet3);
  for (Chart* chart : {form.TabSheet3->TheoryChart, form.WeightedChart}) {
    SCOPED_TRACE(chart->objectName().toStdString());
    chart->Render(chart->width(), chart->height());
    EXPECT_EQ(chart->LegendNames().size(), 4);
    const QRect legend = chart->LegendArea();
    EXPECT_FALSE(legend.intersects(chart->PlotArea()));
    EXPECT_GE(legend.left(), 0);
    EXPECT_LE(legend.right(), chart->width());
    EXPECT_GE(chart->PlotArea().height(), chart->height() / 2);
  }
}

// Charts side by side draw their titles in one font, the window's, bold.
TEST(ChartTitles, SideBySideChartsShareOneFont) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  const std::pair<const Chart*, const Chart*> pairs[] = {
      {form.TabSheet3->TheoryChart, form.WeightedChart},
      {form.TabSheet4->CurveChart, form.RocChart}};
  for (const auto& [left, right] : pairs) {
    SCOPED_TRACE(right->objectName().toStdString());
    EXPECT_EQ(left->TitleFont(), right->TitleFont());
    EXPECT_EQ(QFontInfo(left->TitleFont()).pixelSize(), QFontInfo(form.font()).pixelSize());
    EXPECT_TRUE(left->TitleFont().bold());
  }
}

}  // namespace
}  // namespace trelvane::testing
