// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour science the palette tests rest on: CIEDE2000 against the published test pairs, and
// the dichromacy simulation against figures worked out by hand from the same matrices.
#include "colour_vision.h"

#include <gtest/gtest.h>

namespace trelvane::colour_vision {
namespace {

struct PublishedPair {
  Lab First;
  Lab Second;
  double DeltaE;
};

// Rows of Sharma, Wu and Dalal's (2005) table of CIEDE2000 test data, chosen for the cases an
// implementation gets wrong: blues near the hue rotation (1, 3), neutral against chromatic (7),
// hue means either side of 0 degrees (9 to 12, where the mean's branch decides the fourth
// decimal), large differences (22 to 25), and everyday colours across lightness (26 to 34).
const PublishedPair kSharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourVision, DeltaE2000MatchesThePublishedTestPairs) {
  for (const PublishedPair& pair : kSharmaPairs) {
    SCOPED_TRACE(::testing::Message()
                 << pair.First.L << " " << pair.First.A << " " << pair.First.B << " / "
                 << pair.Second.L << " " << pair.Second.A << " " << pair.Second.B);
    // The table gives four decimals.
    EXPECT_NEAR(DeltaE2000(pair.First, pair.Second), pair.DeltaE, 5e-5);
    EXPECT_NEAR(DeltaE2000(pair.Second, pair.First), pair.DeltaE, 5e-5) << "symmetric";
  }
}

TEST(ColourVision, LabOfTheScreenPrimariesAndGreys) {
  struct Case {
    Rgb8 Colour;
    Lab Expected;
  };
  // The usual D65 figures of sRGB's corners.
  const Case cases[] = {
      {{255, 255, 255}, {100.0, 0.0, 0.0}},   {{0, 0, 0}, {0.0, 0.0, 0.0}},
      {{255, 0, 0}, {53.24, 80.09, 67.20}},   {{0, 255, 0}, {87.73, -86.18, 83.18}},
      {{0, 0, 255}, {32.30, 79.19, -107.86}}, {{128, 128, 128}, {53.59, 0.0, 0.0}},
  };
  for (const Case& each : cases) {
    const Lab lab = ToLab(ToLinear(each.Colour));
    EXPECT_NEAR(lab.L, each.Expected.L, 0.01);
    EXPECT_NEAR(lab.A, each.Expected.A, 0.01);
    EXPECT_NEAR(lab.B, each.Expected.B, 0.01);
  }
}

TEST(ColourVision, DichromatsSeeGreysUnchangedAndTheirConfusionPairsAlike) {
  // Each matrix's rows sum to 1: a grey stays the same grey.
  for (const Vision vision : kVisions) {
    SCOPED_TRACE(VisionName(vision));
    for (const int level : {0, 64, 128, 192, 255}) {
      const Rgb8 grey{level, level, level};
      EXPECT_NEAR(SeenDistance(grey, grey, vision), 0, 1e-12);
      const Lab seen = ToLab(Simulate(ToLinear(grey), vision));
      const Lab plain = ToLab(ToLinear(grey));
      EXPECT_NEAR(seen.L, plain.L, 1e-3);
      EXPECT_NEAR(seen.A, 0, 1e-3);
      EXPECT_NEAR(seen.B, 0, 1e-3);
    }
  }
  // Red against green is the textbook confusion of the red-green dichromacies and stays plain
  // to a tritanope.
  const Rgb8 red{255, 0, 0};
  const Rgb8 green{0, 128, 0};
  EXPECT_NEAR(SeenDistance(red, green, Vision::Normal), 72.18, 0.01);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Protanopia), 7.70, 0.01);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Deuteranopia), 15.74, 0.01);
  EXPECT_NEAR(SeenDistance(red, green, Vision::Tritanopia), 61.32, 0.01);
}

}  // namespace
}  // namespace trelvane::colour_vision
