// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart's series taking new colours while they show their points, and bars hatched by colour:
// what the model holds and what reaches the picture.
#include "common/ui/chart.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <map>
#include <vector>

namespace trelvane::testing {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

// How many pixels of each colour the picture holds in the plot area.
std::map<QRgb, int> PixelsOf(Chart& chart) {
  const QImage image = chart.Render(300, 200).toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = chart.PlotArea();
  std::map<QRgb, int> pixels;
  for (int y = area.top() + 1; y < area.bottom(); ++y) {
    for (int x = area.left() + 1; x < area.right(); ++x) ++pixels[image.pixel(x, y) | 0xff000000u];
  }
  return pixels;
}

// A chart on black of 20 solid bars, the left half red, the right half green.
struct TwoRegions {
  Chart Plot{nullptr};
  ChartSeries* Bars = nullptr;

  TwoRegions() {
    Plot.SetBackground(Qt::black, Qt::black);
    Plot.SetGridVisible(false);
    Plot.BottomAxis().SetMinimum(-1);
    Plot.BottomAxis().SetMaximum(1);
    Plot.LeftAxis().SetMinimum(0);
    Plot.LeftAxis().SetMaximum(1);
    Bars = Plot.AddSeries(SeriesKind::Bar, kGrey, 2);
    Bars->SetSolidBarStep(0.1);
    for (int i = -10; i < 10; ++i) Bars->AddPoint(i / 10.0 + 0.05, 1, i < 0 ? kRed : kGreen);
  }
};

TEST(ChartRecolour, ColoursChangeTogetherAndCanBeSwappedWhileThePointsStay) {
  Chart chart(nullptr);
  ChartSeries* series = chart.AddSeries(SeriesKind::Bar, kRed, 1);
  series->AddPoint(0, 1, kRed);
  series->AddPoint(1, 2, kGreen);
  series->AddPoint(2, 3, kBlue);
  const std::vector<ColourChange> swap{{.From = kRed, .To = kGreen}, {.From = kGreen, .To = kRed}};
  series->Recolour(swap);
  EXPECT_EQ(series->SeriesColor(), kGreen);
  ASSERT_EQ(series->Count(), 3);
  const std::vector<ChartPoint> swapped{
      {0, 1, kGreen.rgb()}, {1, 2, kRed.rgb()}, {2, 3, kBlue.rgb()}};
  EXPECT_EQ(series->Points(), swapped);

  // SetColour moves the series' own colour only.
  series->SetColour(kGrey);
  EXPECT_EQ(series->SeriesColor(), kGrey);
  const std::vector<ChartPoint> greyed{
      {0, 1, kGrey.rgb()}, {1, 2, kRed.rgb()}, {2, 3, kBlue.rgb()}};
  EXPECT_EQ(series->Points(), greyed);
}

TEST(ChartRecolour, ThePictureAndTheLegendShowTheNewColourOnly) {
  TwoRegions regions;
  regions.Plot.SetLegendVisible(true);
  std::map<QRgb, int> before = PixelsOf(regions.Plot);
  EXPECT_GT(before[kRed.rgb()], 100);
  EXPECT_GT(before[kGreen.rgb()], 100);

  const std::vector<ColourChange> change{{.From = kRed, .To = kBlue}};
  regions.Bars->Recolour(change);
  std::map<QRgb, int> after = PixelsOf(regions.Plot);
  EXPECT_EQ(after[kRed.rgb()], 0);
  EXPECT_EQ(after[kBlue.rgb()], before[kRed.rgb()]);
  EXPECT_EQ(after[kGreen.rgb()], before[kGreen.rgb()]);
  EXPECT_EQ(regions.Plot.LegendNames().size(), 1);
}

TEST(ChartRecolour, HatchedBarsShowTheirLinesAndOnlyThose) {
  TwoRegions regions;
  EXPECT_EQ(PixelsOf(regions.Plot)[kWhite.rgb()], 0);

  regions.Bars->SetHatches({{.PointColour = kRed, .Pattern = Qt::BDiagPattern, .Lines = kWhite}});
  EXPECT_EQ(regions.Bars->HatchOf(kRed).Pattern, Qt::BDiagPattern);
  EXPECT_EQ(regions.Bars->HatchOf(kGreen).Pattern, Qt::NoBrush);
  std::map<QRgb, int> hatched = PixelsOf(regions.Plot);
  const int redArea = hatched[kRed.rgb()] + hatched[kWhite.rgb()];
  // Lines over the red half, about one pixel in eight; the green half untouched.
  EXPECT_GT(hatched[kWhite.rgb()], redArea / 20);
  EXPECT_LT(hatched[kWhite.rgb()], redArea / 2);
  EXPECT_GT(hatched[kRed.rgb()], redArea / 2);

  // The hatching follows the points it stands on: moved to the other colour by a recolouring.
  const std::vector<ColourChange> swap{{.From = kRed, .To = kGreen}, {.From = kGreen, .To = kRed}};
  regions.Bars->Recolour(swap);
  regions.Bars->SetHatches({{.PointColour = kGreen, .Pattern = Qt::FDiagPattern, .Lines = kWhite}});
  std::map<QRgb, int> moved = PixelsOf(regions.Plot);
  // The same area under lines of the other direction, give or take a pixel of the pattern's
  // phase.
  EXPECT_NEAR(moved[kWhite.rgb()], hatched[kWhite.rgb()], redArea / 100.0);
  EXPECT_NEAR(moved[kGreen.rgb()], hatched[kRed.rgb()], redArea / 100.0);
  EXPECT_GT(moved[kRed.rgb()], redArea * 9 / 10);

  regions.Bars->SetHatches({});
  std::map<QRgb, int> plain = PixelsOf(regions.Plot);
  EXPECT_EQ(plain[kWhite.rgb()], 0);
  EXPECT_NEAR(plain[kGreen.rgb()], redArea, redArea / 100.0);
}

// SVG cannot stroke with a pattern: the hatching would turn into solid lines over the bars. An SVG
// drawing leaves it out, and the chart shows it again afterwards.
TEST(ChartRecolour, AnSvgDrawingLeavesTheHatchingOut) {
  TwoRegions regions;
  regions.Bars->SetHatches({{.PointColour = kRed, .Pattern = Qt::BDiagPattern, .Lines = kWhite}});
  const int lines = PixelsOf(regions.Plot)[kWhite.rgb()];
  ASSERT_GT(lines, 0);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(300, 200));
  generator.setViewBox(QRect(0, 0, 300, 200));
  ASSERT_TRUE(regions.Plot.PaintVector(generator, 300, 200));
  const QString svg = QString::fromUtf8(buffer.data());
  EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#ff0000\"")));
  EXPECT_FALSE(svg.contains(QStringLiteral("stroke=\"#ffffff\"")));
  EXPECT_EQ(PixelsOf(regions.Plot)[kWhite.rgb()], lines);
}

TEST(ChartRecolour, SampleBarsTakeTheirNewColour) {
  Chart chart(nullptr);
  chart.SetGridVisible(false);
  chart.BottomAxis().SetMinimum(-1);
  chart.BottomAxis().SetMaximum(100);
  chart.LeftAxis().SetMinimum(0);
  chart.LeftAxis().SetMaximum(1);
  SampleSeries* samples = chart.AddSampleSeries(kRed);
  samples->AssignSamples(std::vector<double>(100, 1.0));
  EXPECT_GT(PixelsOf(chart)[kRed.rgb()], 100);
  samples->SetColour(kBlue);
  std::map<QRgb, int> after = PixelsOf(chart);
  EXPECT_EQ(samples->SeriesColor(), kBlue);
  EXPECT_EQ(after[kRed.rgb()], 0);
  EXPECT_GT(after[kBlue.rgb()], 100);
}

}  // namespace
}  // namespace trelvane::testing
