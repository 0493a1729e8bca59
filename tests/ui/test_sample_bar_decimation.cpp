// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimated drawing of a long sample series, one stroke per pixel column, against the plain
// drawing of one bar per sample: the Simulation page's three charts of a 5,000,000-sample train,
// pixel for pixel, at zooms from the whole train down to bars many pixels apart.
#include "common/core/drawn_train.h"
#include "common/core/random_generator.h"
#include "common/ui/chart.h"
#include "common/ui/widgets.h"
#include "project_one/core/antipodal_signals.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace trelvane;

namespace {

// The train the page draws at its largest sample count, with the Project #1 window's defaults.
constexpr int kSamples = 5'000'000;
constexpr int kPulseLength = 5;
constexpr int kPulseValue = 2;
constexpr double kDeviation = 1.414;
// The page's charts in the Project #1 window.
constexpr int kChartWidth = 662;
constexpr int kChartHeight = 112;

struct ShownSeries {
  const char* Title;
  QColor Colour;
  std::shared_ptr<const SampleSource> Source;
  // A fixed vertical axis (the Signal chart's), or none for one fitted to the data.
  std::optional<std::pair<double, double>> ValueRange;
};

struct Zoom {
  const char* Name;
  double Minimum;
  double Maximum;
};

// The page's chart, showing `series` from zoom.minimum to zoom.maximum, drawn decimated or with
// every sample as a bar of its own.
QImage Render(const ShownSeries& series, const Zoom& zoom, bool decimated, QRect* plotArea) {
  Chart chart(nullptr);
  chart.SetTitle(QString::fromLatin1(series.Title));
  chart.SetGridVisible(false);
  // The maximum first: from the initial 0..1 the minimum can then go anywhere below it.
  chart.BottomAxis().SetMaximum(zoom.Maximum);
  chart.BottomAxis().SetMinimum(zoom.Minimum);
  if (series.ValueRange) {
    chart.LeftAxis().SetMaximum(series.ValueRange->second);
    chart.LeftAxis().SetMinimum(series.ValueRange->first);
  } else {
    chart.LeftAxis().SetAutomatic(true);
  }
  chart.AddSampleSeries(series.Colour)->ShowSource(series.Source);
  chart.SetSampleDecimationForTesting(decimated);
  const QImage image = chart.Render(kChartWidth, kChartHeight).toImage();
  *plotArea = chart.PlotArea();
  return image.convertToFormat(QImage::Format_RGB32);
}

struct Difference {
  int Count = 0;
  QPoint First;  // row by row from the top left
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (difference.Count++ == 0) difference.First = QPoint(x, y);
    }
  }
  return difference;
}

// Pixel columns in which the series' colour shows inside the plot area, clear of the axes' tick
// marks (5 pixels long, pointing inwards), which are black like the Signal + Noise bars.
int ColumnsShowing(const QImage& image, const QRect& area, QColor colour) {
  constexpr int kTicks = 6;
  int columns = 0;
  for (int x = area.left() + kTicks; x <= area.right() - kTicks; ++x) {
    for (int y = area.top() + kTicks; y <= area.bottom() - kTicks; ++y) {
      if (image.pixel(x, y) == colour.rgb()) {
        ++columns;
        break;
      }
    }
  }
  return columns;
}

// An antipodal train of 5,000,000 samples with noise, from a fixed seed, drawn by the page's three
// charts: the Signal chart on its fixed axis, the Noise and Signal + Noise charts on axes fitted to
// the data (reaching the train's extreme spikes). At every zoom the decimated picture equals, pixel
// for pixel, the picture in which every visible sample is drawn as a bar of its own: the whole
// train (thousands of samples per pixel column), the page's zoom bar at its three marks, a stretch
// in the middle with fractional ends, bars several pixels apart, and the train's end with room
// beyond its last sample, once with many samples to a pixel column and once with the last samples'
// bars apart (the last sample the chart reads is then a bar of its own that must not go missing).
// Both are drawn without antialiasing, so no tolerance is needed.
TEST(SampleSeries, DecimatedDrawingOfALongTrainEqualsOneBarPerSample) {
  SetRandomizeSeedForTesting(8642);
  const auto drawn = std::make_shared<DrawnTrain>();
  {
    SampleArray signal;
    SampleArray received;
    CreateAntipodalSignals({.PulseValue = kPulseValue, .MeanS = 0.0, .StdS = kDeviation},
                           {kSamples, kPulseLength}, {signal, received}, *drawn);
  }
  SetRandomizeSeedForTesting(std::nullopt);
  const double top = kPulseValue + 1.0;
  const ShownSeries shown[] = {
      {"Signal", kClBlue, std::make_shared<DrawnSignal>(drawn), std::pair{-top, top}},
      {"Noise", kClRed, std::make_shared<DrawnNoise>(drawn), std::nullopt},
      {"Signal + Noise", kClBlack, std::make_shared<DrawnReceived>(drawn), std::nullopt},
  };
  const Zoom zooms[] = {
      {"whole train", -2, kSamples - 1},
      {"zoom bar at its maximum", -2, 10000},
      {"zoom bar at its initial mark", -2, 500},
      {"zoom bar at its minimum", -2, 10},
      {"middle, fractional ends", 2'500'000.25, 2'537'777.75},
      {"bars several pixels apart", 1'234'560.5, 1'234'620},
      {"end of the train", kSamples - 10'000, kSamples + 10},
      {"end of the train, bars apart", kSamples - 400, kSamples + 20},
  };
  for (const Zoom& zoom : zooms) {
    const double visible = std::min<double>(kSamples - 1, std::floor(zoom.Maximum)) -
                           std::max(0.0, std::ceil(zoom.Minimum)) + 1;
    for (const ShownSeries& series : shown) {
      SCOPED_TRACE(std::string(series.Title) + ", " + zoom.Name);
      QRect area;
      const QImage decimated = Render(series, zoom, true, &area);
      const QImage plain = Render(series, zoom, false, &area);
      ASSERT_EQ(decimated.size(), plain.size());
      // The plain picture really shows the bars: in at least half as many columns as samples are
      // visible, or as 400 of the plot area's 625 columns.
      EXPECT_GE(ColumnsShowing(plain, area, series.Colour), std::min(visible, 400.0) / 2);
      const Difference difference = Compare(decimated, plain);
      EXPECT_EQ(difference.Count, 0)
          << "pixels differing: " << difference.Count << ", the first at (" << difference.First.x()
          << ", " << difference.First.y() << "): decimated #" << std::hex
          << decimated.pixel(difference.First) << ", plain #" << plain.pixel(difference.First)
          << std::dec << "; plot area " << area.left() << ".." << area.right() << " x "
          << area.top() << ".." << area.bottom();
    }
  }
}

}  // namespace
