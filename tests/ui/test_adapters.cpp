// The toolkit adapters: the exact control and chart behaviour the windows rely on.
#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <limits>
#include <map>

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

TEST(SpinEdit, ReadsTheTypedIntegerOrItsMinimum) {
  SpinEdit spin(nullptr, 10, 5000000, 100, 10000);
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"10000", 10000}, {"250", 250}, {"3", 3}, {"", 10}, {"abc", 10}};
  for (const Case& c : cases) {
    spin.findChild<QLineEdit*>()->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(spin.Value(), c.value) << c.text;
  }
  spin.SetValue(7);  // set by the program: the nearer bound
  EXPECT_EQ(spin.Value(), 10);
  spin.SetValue(6000000);
  EXPECT_EQ(spin.Value(), 5000000);
}

TEST(SpinEdit, LosingTheFocusMovesAnOutOfRangeValueToTheNearerBound) {
  SpinEdit spin(nullptr, 5, 100, 5, 5);
  spin.findChild<QLineEdit*>()->setText(QStringLiteral("3"));
  QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&spin, &focusOut);
  EXPECT_EQ(spin.Value(), 5);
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

TEST(ChartSeries, KeepsEveryPointWithItsColourAndClears) {
  Chart chart(nullptr);
  ChartSeries* series = chart.AddSeries(SeriesKind::Bar, QColor(128, 128, 128), 1);
  EXPECT_EQ(series->SeriesColor(), QColor(128, 128, 128));
  series->AddPoint(-1, 2, QColor(0, 128, 0));
  series->AddPoint(0, 3, QColor(255, 0, 0));
  series->AddPoint(0, 1, QColor(0, 128, 0));
  ASSERT_EQ(series->Count(), 3);
  EXPECT_EQ(series->Points()[1].colour, qRgb(255, 0, 0));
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

TEST(Gauge, ClampsAndRepaintsOnlyWhenTheShownValueChanges) {
  Gauge gauge(nullptr);
  gauge.resize(666, 14);
  gauge.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
  int paints = 0;
  struct PaintCounter : QObject {
    int& count;
    explicit PaintCounter(int& c) : count(c) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } counter(paints);
  gauge.installEventFilter(&counter);

  for (int value : {0, 10, 10, 10, 150, 100, -3}) gauge.SetProgress(value);
  EXPECT_EQ(gauge.Progress(), 0);
  EXPECT_EQ(paints, 3);  // 10, 100 and 0; repeats and clamped duplicates are not repainted
}

}  // namespace
