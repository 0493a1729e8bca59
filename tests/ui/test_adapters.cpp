// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit adapters: the exact control and chart behaviour the windows rely on.
#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/ui/locale_number.h"
#include "common/ui/save_file.h"
#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace trelvane;

namespace {

TEST(TrackBar, PositionFromCodeRunsTheHandlerOnlyOnARealChangeBeforeReturning) {
  TrackBar bar(nullptr, 0, 300, 10);  // built without a handler: nothing runs
  std::vector<int> seen;
  bar.OnChange = [&] { seen.push_back(bar.Position()); };

  bar.SetPosition(10);  // unchanged
  EXPECT_TRUE(seen.empty());
  bar.SetPosition(25);
  EXPECT_EQ(seen, std::vector<int>{25});  // already ran when the setter returned
  bar.SetPosition(1000);                  // clamped to the maximum
  bar.SetPosition(-5);                    // clamped to the minimum
  bar.SetPosition(-7);                    // clamps to the same minimum: no change
  EXPECT_EQ(seen, (std::vector<int>{25, 300, 0}));
}

TEST(TrackBar, EndOfAUserDragRunsTheHandlerOnceMore) {
  TrackBar bar(nullptr, 0, 100, 50);
  int runs = 0;
  bar.OnChange = [&] { ++runs; };
  bar.setSliderDown(true);
  bar.setSliderPosition(60);
  bar.setSliderDown(false);  // release at the same position
  EXPECT_EQ(runs, 2);
}

// Keys typed into an entry, as a user types them: every keystroke passes the entry's validator.
void Type(SpinEdit& spin, const QString& text) {
  spin.selectAll();
  QTest::keyClick(&spin, Qt::Key_Delete);
  QTest::keyClicks(&spin, text);
}

struct TypedCase {
  const char* Typed;
  const char* Kept;   // what the entry shows while the focus stays in it
  int Value;          // what reading it gives
  const char* Shown;  // what it shows once read, or once it has lost the focus
};

// In a 10 .. 5,000,000 entry, as "Number Of Samples". Keystrokes that make no integer (a group
// separator of either kind, a letter, a blank inside) are dropped; every integer is kept.
const TypedCase kTypedCases[] = {
    {"10000", "10000", 10000, "10000"},
    {"6000000", "6000000", 5000000, "5000000"},
    {"5000005", "5000005", 5000000, "5000000"},
    {"100000000", "100000000", 5000000, "5000000"},
    {"99999999999999999999", "99999999999999999999", 5000000, "5000000"},
    {"3", "3", 10, "10"},
    {"-2147483648", "-2147483648", 10, "10"},
    {"-3", "-3", 10, "10"},
    {"+250", "+250", 250, "250"},
    {"2,000", "2000", 2000, "2000"},
    {"2.000", "2000", 2000, "2000"},
    {"1 000", "1000", 1000, "1000"},
    {"12abc", "12", 12, "12"},
    {"", "", 10, "10"},
    {"-", "-", 10, "10"},
};

class SpinEditLocale : public ::testing::TestWithParam<QLocale> {
 protected:
  trelvane::testing::ScopedLocale locale_{GetParam()};
};

// Reading the entry without a focus change, as a button's handler does after keyboard input.
TEST_P(SpinEditLocale, ReadingKeepsTheTypedIntegerBroughtIntoTheRange) {
  SpinEdit spin(nullptr, 10, 5000000, 100, 10000);
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.Typed);
    Type(spin, QString::fromLatin1(c.Typed));
    EXPECT_EQ(spin.text(), c.Kept);
    EXPECT_EQ(spin.Value(), c.Value);
    EXPECT_EQ(spin.text(), c.Shown);
    EXPECT_EQ(spin.Value(), c.Value);  // reading again changes nothing
  }
}

TEST_P(SpinEditLocale, LosingTheFocusBringsTheTypedIntegerIntoTheRange) {
  SpinEdit spin(nullptr, 10, 5000000, 100, 10000);
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.Typed);
    Type(spin, QString::fromLatin1(c.Typed));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&spin, &focusOut);
    EXPECT_EQ(spin.text(), c.Shown);
    EXPECT_EQ(spin.value(), c.Value);
    EXPECT_EQ(spin.Value(), c.Value);
  }
}

// Set by the program: the nearer bound, written without group separators.
TEST_P(SpinEditLocale, ValueSetByTheProgramGoesToTheNearerBound) {
  SpinEdit spin(nullptr, 10, 5000000, 100, 10000);
  const std::pair<int, const char*> cases[] = {
      {7, "10"}, {6000000, "5000000"}, {2000, "2000"}, {4999995, "4999995"}};
  for (const auto& [set, shown] : cases) {
    spin.SetValue(set);
    EXPECT_EQ(spin.text(), shown);
    EXPECT_EQ(spin.Value(), QString::fromLatin1(shown).toInt());
  }
  spin.SetValue(4999900);
  QTest::keyClick(&spin, Qt::Key_Up);  // a step up stops at the maximum
  EXPECT_EQ(spin.text(), "5000000");
}

INSTANTIATE_TEST_SUITE_P(Locales, SpinEditLocale,
                         ::testing::Values(trelvane::testing::PointLocale(),
                                           trelvane::testing::CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           return std::string(param.index == 0 ? "Point" : "Comma");
                         });

// A conversion message quotes at most 100 characters of the text, then an ellipsis, and never
// cuts a character in two.
TEST(InvalidFloatMessage, QuotesAtMostAHundredCharacters) {
  const QString tail = QStringLiteral(" is not a valid floating point value");
  const QString x99(99, 'x');
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  struct Case {
    QString Text;
    QString Quoted;
  };
  const Case cases[] = {
      {"1,5", "1,5"},
      {x99 + "y", x99 + "y"},
      {x99 + "yz", x99 + "y\u2026"},
      {QString(10000, ' '), QString(100, ' ') + "\u2026"},
      {x99 + face, x99 + "\u2026"},
      {QString(98, 'x') + face + "z", QString(98, 'x') + face + "\u2026"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InvalidFloatMessage(c.Text), "'" + c.Quoted + "'" + tail) << c.Text.size();
  }
}

// The readable format takes the default locale's separators: a point or a comma, and its digit
// groups, several bytes long in French; none where the locale omits them.
TEST(ReadableToStr, TakesTheLocalesSeparators) {
  struct Case {
    QLocale Locale;
    QString Value;
    QString Interval;
    QString Count;
  };
  const Case cases[] = {
      {trelvane::testing::PointLocale(), "0.02275", "[0.03276, 0.03347]", "1,234,567"},
      {trelvane::testing::CommaLocale(), "0,02275", "[0,03276; 0,03347]", "1.234.567"},
      {QLocale(QLocale::French, QLocale::France), "0,02275", "[0,03276; 0,03347]",
       QStringList{"1", "234", "567"}.join(
           QLocale(QLocale::French, QLocale::France).groupSeparator())},
      {QLocale::c(), "0.02275", "[0.03276, 0.03347]", "1234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale.name().toStdString());
    const trelvane::testing::ScopedLocale scoped(c.Locale);
    EXPECT_EQ(ReadableToStr(0.02275013194817921), c.Value);
    EXPECT_EQ(ReadableToStr(0.02275013194817921, Notation::Scientific),
              QString(c.Value == "0.02275" ? "2.275e-02" : "2,275e-02"));
    EXPECT_EQ(ReadableIntervalToStr(0.0327640900517096, 0.0334654969888797, Notation::Fixed),
              c.Interval);
    EXPECT_EQ(CountToStr(1234567), c.Count);
    // The general format keeps every digit beside it.
    EXPECT_EQ(FloatToStr(0.02275013194817921),
              QString(c.Value).replace("02275", "0227501319481792"));
  }
}

// The names the save dialogs suggest: a title without spaces or characters that file systems
// and shells treat specially, and the extension.
TEST(SuggestedFileName, ComesFromTheTitleWithoutSpacesWithTheExtension) {
  struct Case {
    const char* Title;
    const char* Suggested;
  };
  const Case cases[] = {
      {"Pe against G1", "Pe_against_G1.png"},
      {"P . D . F", "P_D_F.png"},
      {"Pe against Samples/Pulse at SNR 3.5 dB", "Pe_against_Samples_Pulse_at_SNR_3.5_dB.png"},
      {"  Signal + Noise  ", "Signal_+_Noise.png"},
      {"F(G1)", "F_G1.png"},
      {"-x- \"quoted\" *?:<>|\\ 'a'", "x-_quoted_a.png"},
      {"Décision à 95 %", "Décision_à_95.png"},
      {"", "chart.png"},
      {"./..", "chart.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestedFileName(QString::fromUtf8(c.Title), "chart", "png"),
              QString::fromUtf8(c.Suggested))
        << c.Title;
  }
  EXPECT_EQ(SuggestedFileName("Theory", "data", "csv"), "Theory.csv");
}

TEST(ChartAxis, RefusesCrossingBoundsAndAcceptsAZeroWidthRange) {
  Chart chart(nullptr);
  ChartAxis& axis = chart.LeftAxis();
  ASSERT_TRUE(axis.SetMaximum(10));
  ASSERT_TRUE(axis.SetMinimum(-10));
  EXPECT_FALSE(axis.SetMaximum(-11));  // below the minimum
  EXPECT_FALSE(axis.SetMinimum(11));   // above the maximum
  EXPECT_EQ(axis.Minimum(), -10);
  EXPECT_EQ(axis.Maximum(), 10);
  EXPECT_TRUE(axis.SetMaximum(-10));  // zero width
  EXPECT_EQ(axis.Maximum(), -10);
  chart.AddSeries(SeriesKind::Bar, Qt::blue, 2)->AddPoint(1, -10, Qt::blue);
  EXPECT_FALSE(chart.Render(200, 100).isNull());
}

// Both ends at once, wherever the range stood before.
TEST(ChartAxis, SetRangeMovesAWholeRangePastTheOldOne) {
  Chart chart(nullptr);
  ChartAxis& axis = chart.BottomAxis();
  const ValueRange ranges[] = {{40, 50}, {-14, 30}, {-100, -60}, {5, 5}, {0, 1}};
  for (const ValueRange& range : ranges) {
    axis.SetRange(range.Lowest, range.Highest);
    EXPECT_EQ(axis.Shown(), range);
  }
}

TEST(ChartAxis, AutomaticAxisFitsTheDataAndTheBarsBase) {
  Chart chart(nullptr);
  chart.LeftAxis().SetAutomatic(true);
  SampleSeries* samples = chart.AddSampleSeries(Qt::red);
  samples->AssignSamples({3, 4.5, 2});
  EXPECT_EQ(chart.LeftAxis().Minimum(), 0);
  EXPECT_EQ(chart.LeftAxis().Maximum(), 4.5);
  samples->AssignSamples({-2, 1, std::numeric_limits<double>::infinity()});
  EXPECT_EQ(chart.LeftAxis().Minimum(), -2);
  EXPECT_EQ(chart.LeftAxis().Maximum(), 1);  // non-finite samples are drawn but not fitted
}

// A logarithmic axis fits the positive data only, interval ends included, and still draws when
// nothing on it is positive.
TEST(ChartAxis, LogarithmicAxisFitsThePositiveDataAndItsIntervals) {
  Chart chart(nullptr);
  chart.LeftAxis().SetLogarithmic(true);
  chart.LeftAxis().SetAutomatic(true);
  chart.BottomAxis().SetAutomatic(true);
  ChartSeries* line = chart.AddSeries(SeriesKind::FastLine, Qt::blue, 1);
  EXPECT_FALSE(chart.Render(300, 200).isNull());  // empty
  line->AddPoint(0, 0, Qt::blue);
  line->AddPoint(1, 1e-3, Qt::blue);
  line->AddPoint(2, -1, Qt::blue);
  line->AddPoint(3, 0.5, Qt::blue);
  EXPECT_EQ(chart.LeftAxis().Minimum(), 1e-3);
  EXPECT_EQ(chart.LeftAxis().Maximum(), 0.5);
  ChartSeries* markers = chart.AddSeries(SeriesKind::Marker, Qt::red, 1);
  markers->AddPointWithInterval(2, 0.01, {1e-5, 0.02}, Qt::red);
  EXPECT_EQ(chart.LeftAxis().Minimum(), 1e-5);
  EXPECT_EQ(chart.BottomAxis().Maximum(), 3);
  EXPECT_FALSE(chart.Render(300, 200).isNull());
  chart.LeftAxis().SetLogarithmic(false);
  EXPECT_EQ(chart.LeftAxis().Minimum(), -1);
}

// A marker's interval is drawn as an error bar above and below it, in the series' colour; points
// added without an interval to a series with intervals stand for their own value.
// A logarithmic axis labels its decades as powers of ten with a superscript exponent, the same in
// a point and a comma locale.
TEST(ChartAxis, LogarithmicTicksReadAsPowersOfTen) {
  for (const QLocale& locale :
       {trelvane::testing::PointLocale(), trelvane::testing::CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const trelvane::testing::ScopedLocale scoped(locale);
    Chart chart(nullptr);
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetAutomatic(true);
    ChartSeries* line = chart.AddSeries(SeriesKind::FastLine, Qt::blue, 1);
    line->AddPoint(0, 1e-3, Qt::blue);
    line->AddPoint(1, 0.5, Qt::blue);
    chart.Render(300, 300);  // the decades 1e-4 .. 1
    EXPECT_EQ(chart.LeftTickLabels(),
              (QStringList{"10\u207B\u2074", "10\u207B\u00B3", "10\u207B\u00B2", "10\u207B\u00B9",
                           "10\u2070"}));
  }
}

TEST(ChartSeries, MarkersDrawTheirIntervalsAsErrorBars) {
  Chart chart(nullptr);
  chart.BottomAxis().SetMinimum(-1);
  chart.BottomAxis().SetMaximum(1);
  chart.LeftAxis().SetMinimum(0);
  chart.LeftAxis().SetMaximum(10);
  const QColor magenta(255, 0, 255);
  ChartSeries* markers = chart.AddSeries(SeriesKind::Marker, magenta, 1);
  markers->AddPointWithInterval(0, 5, {1, 9}, magenta);
  markers->AddPoint(0.5, 5, magenta);
  ASSERT_EQ(markers->Intervals().size(), 2u);
  EXPECT_EQ(markers->Intervals()[1], (ChartInterval{5, 5}));

  const QImage image = chart.Render(200, 200).toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = chart.PlotArea();
  const int column = area.left() + area.width() / 2;  // x = 0
  int lowest = area.bottom();
  int highest = area.top();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = column - 1; x <= column + 1; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Antialiased strokes blend into the background at their edges.
      if (pixel.red() < 160 || pixel.blue() < 160 || pixel.green() > 100) continue;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
  }
  // The bar runs from about y = 9 to y = 1: 80 % of the plot's height.
  EXPECT_GT(highest - lowest, area.height() * 7 / 10);
  markers->Clear();
  EXPECT_TRUE(markers->Intervals().empty());
}

// The legend names each point series once, however many colours its points take.
TEST(Chart, LegendNamesEverySeriesOnce) {
  Chart chart(nullptr);
  ChartSeries* first = chart.AddSeries(SeriesKind::FastLine, Qt::blue, 1, "Grid");
  ChartSeries* second = chart.AddSeries(SeriesKind::Marker, Qt::red, 1, "Simulated");
  first->AddPoint(0, 1, Qt::blue);
  second->AddPoint(0, 1, Qt::red);
  second->AddPoint(1, 2, Qt::green);  // a second graph of the same series
  chart.Render(300, 200);
  EXPECT_TRUE(chart.LegendNames().isEmpty());
  chart.SetLegendVisible(true);
  chart.Render(300, 200);
  EXPECT_EQ(chart.LegendNames(), (QStringList{"Grid", "Simulated"}));
}

TEST(ChartSeries, KeepsEveryPointWithItsColourAndClears) {
  Chart chart(nullptr);
  ChartSeries* series = chart.AddSeries(SeriesKind::Bar, QColor(128, 128, 128), 1);
  EXPECT_EQ(series->SeriesColor(), QColor(128, 128, 128));
  series->AddPoint(-1, 2, QColor(0, 128, 0));
  series->AddPoint(0, 3, QColor(255, 0, 0));
  series->AddPoint(0, 1, QColor(0, 128, 0));
  ASSERT_EQ(series->Count(), 3);
  EXPECT_EQ(series->Points()[1].Colour, qRgb(255, 0, 0));
  EXPECT_FALSE(chart.Render(200, 100).isNull());
  series->Clear();
  EXPECT_EQ(series->Count(), 0);
}

// Series draw in the order they were added, whatever colours their points take later: at a place
// where two series' bars stand, the one added later is what shows.
TEST(ChartSeries, LaterSeriesDrawOverEarlierOnes) {
  Chart chart(nullptr);
  chart.BottomAxis().SetMinimum(-1);
  chart.BottomAxis().SetMaximum(1);
  chart.LeftAxis().SetMinimum(0);
  chart.LeftAxis().SetMaximum(1);
  ChartSeries* below = chart.AddSeries(SeriesKind::Bar, QColor(255, 0, 0), 6);
  ChartSeries* above = chart.AddSeries(SeriesKind::Bar, QColor(0, 0, 255), 6);
  EXPECT_LT(below->DrawingOrder(), above->DrawingOrder());
  // The upper series gains a new colour after the lower one was filled: still drawn above.
  above->AddPoint(0, 1, QColor(0, 128, 0));
  below->AddPoint(0, 1, QColor(255, 0, 0));
  below->AddPoint(0, 1, QColor(255, 0, 255));
  const QImage image = chart.Render(200, 100).toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++pixels[image.pixel(x, y) | 0xff000000u];
  }
  EXPECT_GT(pixels[qRgb(0, 128, 0)], 100);  // a bar 6 pixels wide over the plot's height
  EXPECT_EQ(pixels[qRgb(255, 0, 0)], 0);
  EXPECT_EQ(pixels[qRgb(255, 0, 255)], 0);
}

// Samples of astronomic or infinite size draw to the plot's edge instead of failing.
TEST(SampleSeries, ExtremeValuesStillDraw) {
  Chart chart(nullptr);
  chart.LeftAxis().SetAutomatic(true);
  chart.BottomAxis().SetMinimum(-2);
  chart.BottomAxis().SetMaximum(500);
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values(100000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = (i % 3 == 0 ? -1e300 : 1e308);
  values[7] = inf;
  values[8] = -inf;
  values[9] = std::nan("");
  chart.AddSampleSeries(Qt::black)->AssignSamples(std::move(values));
  const QImage image = chart.Render(662, 112).toImage();
  ASSERT_FALSE(image.isNull());
  int black = 0;
  for (int x = 0; x < image.width(); ++x)
    black += image.pixelColor(x, image.height() / 2) == Qt::black;
  EXPECT_GT(black, 100);  // the bars cross the middle of the plot
}

// A density-like run of bars 0.1 apart in two colours on a silver chart, drawn from -zoom to zoom
// at the density chart's size: with solid bars every pixel column between the tall bars is
// coloured, at every zoom; plain 2-pixel bars leave background between them where the bars stand
// more than two pixels apart.
TEST(ChartSeries, SolidBarsLeaveNoBackgroundBetweenNeighbours) {
  const QColor silver(192, 192, 192);
  const auto render = [&](int zoom, bool solid) {
    Chart chart(nullptr);
    chart.SetBackground(silver, silver);
    chart.LeftAxis().SetMinimum(0);
    chart.LeftAxis().SetMaximum(0.3);
    chart.BottomAxis().SetMaximum(zoom);
    chart.BottomAxis().SetMinimum(-zoom);
    ChartSeries* bars = chart.AddSeries(SeriesKind::Bar, QColor(128, 128, 128), 2);
    if (solid) bars->SetSolidBarStep(0.1);
    for (int j = -1000; j <= 1000; ++j) {
      const double x = j / 10.0;
      bars->AddPoint(x, 0.28 * std::exp(-x * x / 8), j < 0 ? QColor(0, 128, 0) : Qt::red);
    }
    const QImage image = chart.Render(659, 210).toImage();
    // Background columns on a row just above the base, where the bars for |x| <= 3.7 stand at
    // least 0.05 high (about 30 pixels); columns beyond the plot area's ends are left out.
    const QRect area = chart.PlotArea();
    const auto column = [&](double x) {
      return area.left() + (x + zoom) / (2.0 * zoom) * area.width();
    };
    const int first = std::max(area.left() + 1, static_cast<int>(std::ceil(column(-3.7))));
    const int last = std::min(area.right() - 1, static_cast<int>(std::floor(column(3.7))));
    int background = 0;
    for (int x = first; x <= last; ++x)
      background += image.pixelColor(x, area.bottom() - 2) == silver;
    return background;
  };
  for (const int zoom : {1, 2, 5, 15, 40, 100}) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(render(zoom, true), 0);
  }
  EXPECT_GT(render(15, false), 0);  // 2-pixel bars about 2.04 pixels apart
  EXPECT_GT(render(1, false), 500);
}

// A chart 112 pixels high: whatever the range, its vertical axis' labels stand at least a label's
// height apart, and there are at least two of them.
TEST(ChartAxis, TickLabelsOfALowChartDoNotOverlap) {
  struct Range {
    double Minimum;
    double Maximum;
  };
  const Range ranges[] = {{-3, 3},  {-1, 6},    {-101, 101},     {-5.3, 7.4},
                          {0, 846}, {-1e-7, 0}, {-4.5e6, 5.2e6}, {0, 1}};
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.Maximum);
    Chart chart(nullptr);
    chart.resize(662, 112);
    chart.SetTitle(QStringLiteral("Signal"));
    chart.LeftAxis().SetMaximum(range.Maximum);
    chart.LeftAxis().SetMinimum(range.Minimum);
    ASSERT_FALSE(chart.Render(662, 112).isNull());
    const std::vector<double> ticks = chart.LeftTickPixels();
    ASSERT_GE(ticks.size(), 2u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_GE(std::abs(ticks[i] - ticks[i - 1]), chart.TickLabelHeight()) << i;
    }
  }
}

// Three stacked charts of very different magnitudes: each alone would start its plot area at
// its own x, in one group all start at the widest one's, and follow when their data change.
TEST(ChartGroup, MembersShareTheWidestLeftMargin) {
  const std::vector<std::vector<double>> data = {
      {2, -2, 2, -2}, {0.5, -123456.789, 4}, {1e-7, -3e-7, 2e-7}};
  struct Charts {
    std::vector<std::unique_ptr<Chart>> Charts;
    std::vector<SampleSeries*> Series;
  };
  const auto build = [&] {
    Charts built;
    for (const std::vector<double>& values : data) {
      built.Charts.push_back(std::make_unique<Chart>(nullptr));
      Chart& chart = *built.Charts.back();
      chart.resize(662, 112);
      chart.SetTitle(QStringLiteral("Noise"));
      chart.LeftAxis().SetAutomatic(true);
      built.Series.push_back(chart.AddSampleSeries(Qt::black));
      built.Series.back()->AssignSamples(values);
    }
    return built;
  };
  const auto lefts = [](Charts& built) {
    std::vector<int> result;
    for (auto& chart : built.Charts) {
      EXPECT_FALSE(chart->Render(662, 112).isNull());
      result.push_back(chart->PlotArea().left());
    }
    return result;
  };
  Charts alone = build();
  const std::vector<int> own = lefts(alone);
  const int narrowest = *std::min_element(own.begin(), own.end());
  const int widest = *std::max_element(own.begin(), own.end());
  ASSERT_LT(narrowest, widest);

  Charts grouped = build();
  ShareLeftMargin({grouped.Charts[0].get(), grouped.Charts[1].get(), grouped.Charts[2].get()});
  EXPECT_EQ(lefts(grouped), std::vector<int>(3, widest));
  // The members that needed more room get the first one's data: all move back to its margin.
  grouped.Series[1]->AssignSamples(data[0]);
  grouped.Series[2]->AssignSamples(data[0]);
  EXPECT_EQ(lefts(grouped), std::vector<int>(3, own[0]));
}

TEST(Gauge, ClampsAndRepaintsOnlyWhenTheShownValueChanges) {
  Gauge gauge(nullptr);
  gauge.resize(666, 14);
  gauge.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
  int paints = 0;
  struct PaintCounter : QObject {
    int& Count;
    explicit PaintCounter(int& c) : Count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++Count;
      return false;
    }
  } counter(paints);
  gauge.installEventFilter(&counter);

  for (int value : {0, 10, 10, 10, 150, 100, -3}) gauge.SetProgress(value);
  EXPECT_EQ(gauge.Progress(), 0);
  EXPECT_EQ(paints, 3);  // 10, 100 and 0; repeats and clamped duplicates are not repainted
}

// A line of one point is drawn as a dot; a line of none draws nothing.
TEST(ChartLine, OfOnePointIsDrawnAsADot) {
  const QColor red(255, 0, 0);
  for (const int points : {0, 1}) {
    Chart chart(nullptr);
    chart.LeftAxis().SetMaximum(2);
    chart.BottomAxis().SetMaximum(2);
    ChartSeries* line = chart.AddSeries(SeriesKind::FastLine, red, 2);
    if (points == 1) line->AddPoint(1, 1, red);
    const QImage image = chart.Render(300, 200).toImage();
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) redPixels += image.pixelColor(x, y) == red ? 1 : 0;
    }
    EXPECT_EQ(redPixels > 0, points == 1) << points << " points, " << redPixels << " red pixels";
  }
}

// A screen reader finds a progress bar whose value follows the gauge, clamped as shown.
TEST(Gauge, ReportsItsValueToScreenReaders) {
  Gauge gauge(nullptr);
  gauge.setAccessibleName(QStringLiteral("Progress of the curve"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&gauge);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Progress of the curve");
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  for (const auto& [set, shown] : {std::pair{37, 37}, std::pair{150, 100}, std::pair{-3, 0}}) {
    gauge.SetProgress(set);
    EXPECT_EQ(value->currentValue().toInt(), shown) << set;
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("%1%").arg(shown)) << set;
  }
}

}  // namespace
