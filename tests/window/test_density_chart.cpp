// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches the density chart of both windows: every point of the two densities, of the
// region bars and of the threshold markers, with its colour, in the order the series draw.
#include "project_one/antipodal_window.h"
#include "project_one/core/antipodal_analysis.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/on_off_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <span>
#include <vector>

namespace trelvane {

// Failures print a point as its place and colour.
void PrintTo(const ChartPoint& point, std::ostream* out) {
  *out << "(" << point.X << ", " << point.Y << ", #" << std::hex << point.Colour << std::dec << ")";
}

namespace testing {
namespace {

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// The points a density drawing must hold, built from the analysis independently of the window.
std::vector<ChartPoint> DensityPoints(const PdfGrid& grid, QRgb colour) {
  std::vector<ChartPoint> points;
  for (int j = -kGridLastStep; j <= kGridLastStep; ++j) {
    points.push_back({j / 10.0, grid[static_cast<std::size_t>(j + kGridCentre)], colour});
  }
  return points;
}

std::vector<ChartPoint> RegionPoints(std::span<const RegionRun> runs) {
  std::vector<ChartPoint> points;
  for (const RegionRun& run : runs) {
    const QRgb colour = run.Kind == RegionKind::UpperPulseError ? kGreen
                        : run.Kind == RegionKind::SendAgainZone ? kGray
                                                                : kRed;
    for (int j = run.FromStep; j <= run.ToStep; ++j) {
      points.push_back(
          {j / 10.0, (*run.Source)[static_cast<std::size_t>(j + kGridCentre)], colour});
    }
  }
  return points;
}

// The densities under the region bars, the markers on top of everything.
void ExpectDrawingOrder(const ExerciseWindow& form) {
  EXPECT_LT(form.Series3->DrawingOrder(), form.Series4->DrawingOrder());
  EXPECT_LT(form.Series4->DrawingOrder(), form.Series5->DrawingOrder());
  EXPECT_LT(form.Series5->DrawingOrder(), form.Series1->DrawingOrder());
}

struct BarSetting {
  int Mean;  // positions of the Mean, Std and G1 bars
  int Std;
  int G1;
};

TEST(DensityChart, ProjectOneDrawsTheAnalysisPointByPoint) {
  const ScopedLocale locale(PointLocale());
  TForm1 form;
  ExpectDrawingOrder(form);
  const BarSetting settings[] = {{200, 141, 10}, {0, 50, 0}, {3000, 1500, 300}, {123, 77, 45}};
  for (const BarSetting& setting : settings) {
    SCOPED_TRACE(::testing::Message() << setting.Mean << " " << setting.Std << " " << setting.G1);
    form.TrackBarMean->SetPosition(setting.Mean);
    form.TrackBarStd->SetPosition(setting.Std);
    form.TrackBarG1->SetPosition(setting.G1);

    const auto expected = std::make_unique<AntipodalAnalysis>();
    AnalyseAntipodal(setting.Mean / 100.0, setting.Std / 100.0, setting.G1 / 10.0, *expected);
    EXPECT_EQ(form.Series3->Points(), DensityPoints(expected->PdfMinusA, kRed));
    EXPECT_EQ(form.Series4->Points(), DensityPoints(expected->PdfPlusA, kGreen));
    EXPECT_EQ(form.Series5->Points(), RegionPoints(AntipodalRegionRuns(*expected)));
    const double g1 = setting.G1 / 10.0;
    EXPECT_EQ(form.Series1->Points(),
              (std::vector<ChartPoint>{{g1, expected->MaxDistrValue, kBlack},
                                       {-g1, expected->MaxDistrValue, kBlack}}));
  }
}

TEST(DensityChart, ProjectTwoDrawsTheAnalysisPointByPoint) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  ExpectDrawingOrder(form);
  const BarSetting settings[] = {{500, 141, 25}, {0, 50, -140}, {3000, 1500, 300}, {123, 77, -45}};
  for (const BarSetting& setting : settings) {
    SCOPED_TRACE(::testing::Message() << setting.Mean << " " << setting.Std << " " << setting.G1);
    form.TrackBarMean->SetPosition(setting.Mean);
    form.TrackBarStd->SetPosition(setting.Std);
    form.TrackBarG1->SetPosition(setting.G1);
    form.TrackBarPith->SetPosition(30);

    const auto expected = std::make_unique<OnOffAnalysis>();
    AnalyseOnOff(setting.Mean / 100.0, setting.Std / 100.0, setting.G1 / 10.0, 0.3, 1 - 0.3,
                 *expected);
    EXPECT_EQ(form.Series3->Points(), DensityPoints(expected->Pdf0, kRed));
    EXPECT_EQ(form.Series4->Points(), DensityPoints(expected->Pdf1, kGreen));
    EXPECT_EQ(form.Series5->Points(), RegionPoints(OnOffRegionRuns(*expected)));
    EXPECT_EQ(form.Series1->Points(),
              (std::vector<ChartPoint>{{setting.G1 / 10.0, expected->MaxDistrValue, kBlack}}));
  }
}

}  // namespace
}  // namespace testing
}  // namespace trelvane
