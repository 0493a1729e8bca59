// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How far apart the colours of each chart look in each palette, to normal eyes and to the three
// dichromacies (tests/core/colour_vision.h): the colour-blind safe palette keeps every two colours
// that share a chart at least kApart apart (CIEDE2000) for all four; the default palette's
// figures are written down, which is why the option exists.
#include "common/ui/palette.h"
#include "tests/core/colour_vision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelvane::colour_vision {
namespace {

// A CIEDE2000 distance of 20 is a plain difference at a glance, not a fine one to look for.
constexpr double kApart = 20;

struct Role {
  std::string Name;
  QColor Colour;
};

struct ChartRoles {
  std::string Chart;
  std::vector<Role> Roles;  // every two must stay apart
};

Rgb8 ToRgb8(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// The colours that stand on one chart together. A density's decision region takes that density's
// colour (it is the part of the density beyond the threshold), so it is named with it. Charts
// draw on white unless the palette says otherwise.
std::vector<ChartRoles> ChartsOf(const ChartPalette& palette) {
  const QColor white = kClWhite;
  std::vector<ChartRoles> charts{
      {"density chart",
       {{"lower pulse and its region", palette.LowerPulse},
        {"upper pulse and its region", palette.UpperPulse},
        {"send-again region", palette.Regions.SendAgainZone},
        {"threshold markers", palette.Threshold},
        {"background", palette.DensityBackground}}},
      {"weighted densities",
       {{"P1 f1(x)", palette.UpperPulse},
        {"P2 f0(x)", palette.LowerPulse},
        {"G1", palette.Threshold},
        {"MAP threshold", palette.BestThreshold},
        {"background", white}}},
      {"sweep F(G1)", {{"F(G1)", palette.Sweep}, {"background", white}}},
      {"Pe against G1",
       {{"grid F(G1)", palette.Sweep}, {"exact Pe", palette.ExactCurve}, {"background", white}}},
      // The kept curves are faded on purpose: they stand back from the white, not from the
      // curves in front of them or from each other.
      {"Pe against SNR",
       {{"exact Pe", palette.ExactCurve},
        {"exact send-again", palette.ExactSendAgain},
        {"simulated Pe", palette.SimulatedError},
        {"simulated send-again", palette.SimulatedSendAgain},
        {"last run", palette.LastRun},
        {"kept 1", palette.KeptCurves[0]},
        {"kept 2", palette.KeptCurves[1]},
        {"kept 3", palette.KeptCurves[2]}}},
      {"ROC",
       {{"ROC", palette.UpperPulse},
        {"SNR + 6 dB", palette.OtherSnrs[0]},
        {"SNR + 3 dB", palette.OtherSnrs[1]},
        {"SNR - 3 dB", palette.OtherSnrs[2]},
        {"SNR - 6 dB", palette.OtherSnrs[3]},
        {"G1", palette.Threshold},
        {"MAP threshold", palette.BestThreshold},
        {"background", white}}},
      {"Simulation page",
       {{"signal", palette.Signal},
        {"noise", palette.Noise},
        {"received", palette.Received},
        {"background", white}}},
  };
  return charts;
}

// The smallest distance between two colours of one chart over the four visions, and where.
struct Closest {
  double Distance = 1e9;
  std::string Where;
};

Closest ClosestPair(const ChartPalette& palette) {
  Closest closest;
  for (const ChartRoles& chart : ChartsOf(palette)) {
    for (std::size_t i = 0; i < chart.Roles.size(); ++i) {
      for (std::size_t j = i + 1; j < chart.Roles.size(); ++j) {
        for (const Vision vision : kVisions) {
          const double distance =
              SeenDistance(ToRgb8(chart.Roles[i].Colour), ToRgb8(chart.Roles[j].Colour), vision);
          if (distance < closest.Distance) {
            closest = {distance, chart.Chart + ": " + chart.Roles[i].Name + " against " +
                                     chart.Roles[j].Name + " in " + VisionName(vision)};
          }
        }
      }
    }
  }
  return closest;
}

TEST(PaletteVision, TheSafePaletteKeepsEveryTwoColoursOfAChartApartForEveryVision) {
  for (const ChartRoles& chart : ChartsOf(kColourBlindSafePalette)) {
    for (std::size_t i = 0; i < chart.Roles.size(); ++i) {
      for (std::size_t j = i + 1; j < chart.Roles.size(); ++j) {
        for (const Vision vision : kVisions) {
          EXPECT_GE(
              SeenDistance(ToRgb8(chart.Roles[i].Colour), ToRgb8(chart.Roles[j].Colour), vision),
              kApart)
              << chart.Chart << ": " << chart.Roles[i].Name << " against " << chart.Roles[j].Name
              << " in " << VisionName(vision);
        }
      }
    }
  }
}

TEST(PaletteVision, TheSafePaletteHatchesEachRegionItsOwnWayAndKeepsTheRegionsColours) {
  const ChartPalette& safe = kColourBlindSafePalette;
  // A region is the part of its density beyond the threshold: the same colour.
  EXPECT_EQ(safe.Regions.LowerPulseError, safe.LowerPulse);
  EXPECT_EQ(safe.Regions.UpperPulseError, safe.UpperPulse);
  const Qt::BrushStyle patterns[] = {safe.Hatches.UpperPulseError, safe.Hatches.SendAgainZone,
                                     safe.Hatches.LowerPulseError};
  for (const Qt::BrushStyle pattern : patterns) {
    EXPECT_GE(pattern, Qt::HorPattern) << "a hatching pattern";
    EXPECT_LE(pattern, Qt::DiagCrossPattern) << "a hatching pattern";
  }
  EXPECT_NE(patterns[0], patterns[1]);
  EXPECT_NE(patterns[0], patterns[2]);
  EXPECT_NE(patterns[1], patterns[2]);
  // The lines stand out from every region they cross, in grey too.
  const Rgb8 lines = ToRgb8(safe.Hatches.Lines);
  for (const QColor& region :
       {safe.Regions.UpperPulseError, safe.Regions.SendAgainZone, safe.Regions.LowerPulseError}) {
    EXPECT_GE(SeenDistance(lines, ToRgb8(region), Vision::Normal), kApart);
    EXPECT_GE(std::abs(ToLab(ToLinear(lines)).L - ToLab(ToLinear(ToRgb8(region))).L), kApart);
  }
}

TEST(PaletteVision, TheDefaultPalettesRegionsMergeForRedGreenDichromats) {
  // The figures that ask for the option: the density chart's red and green regions are far apart
  // for normal eyes and tritanopes, close for protanopes and deuteranopes.
  const Rgb8 red = ToRgb8(kChartPalette.Regions.LowerPulseError);
  const Rgb8 green = ToRgb8(kChartPalette.Regions.UpperPulseError);
  ASSERT_EQ(kChartPalette.Regions.LowerPulseError, QColor(255, 0, 0));
  ASSERT_EQ(kChartPalette.Regions.UpperPulseError, QColor(0, 128, 0));
  EXPECT_NEAR(SeenDistance(red, green, Vision::Normal), 72.2, 0.05);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Protanopia), 7.7, 0.05);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Deuteranopia), 15.7, 0.05);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Tritanopia), 61.3, 0.05);
  // No hatching: colour alone tells the regions apart.
  EXPECT_EQ(kChartPalette.Hatches.UpperPulseError, Qt::NoBrush);
  EXPECT_EQ(kChartPalette.Hatches.SendAgainZone, Qt::NoBrush);
  EXPECT_EQ(kChartPalette.Hatches.LowerPulseError, Qt::NoBrush);
}

TEST(PaletteVision, TheClosestPairOfEachPalette) {
  // The default palette's closest pair lies far below the mark, the safe palette's above it.
  const Closest plain = ClosestPair(kChartPalette);
  const Closest safe = ClosestPair(kColourBlindSafePalette);
  EXPECT_LT(plain.Distance, 5) << plain.Where;
  EXPECT_GE(safe.Distance, kApart) << safe.Where;
  RecordProperty("default_closest", plain.Where + " " + std::to_string(plain.Distance));
  RecordProperty("safe_closest", safe.Where + " " + std::to_string(safe.Distance));
}

}  // namespace
}  // namespace trelvane::colour_vision
