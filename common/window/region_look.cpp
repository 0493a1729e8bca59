// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/region_look.h"

namespace trelvane {

namespace {

// Looks up a decision region's colour and hatch pattern in a palette, and builds from them the
// hatches of one palette and the colour changes between two. Both builders walk this array, so
// their results follow its order, and a kind left out of it would get neither hatching nor a
// colour change.
constexpr std::array<RegionKind, 3> kRegionKinds{
    RegionKind::UpperPulseError, RegionKind::SendAgainZone, RegionKind::LowerPulseError};

Qt::BrushStyle RegionPattern(const ChartPalette& palette, RegionKind kind) {
  switch (kind) {
    case RegionKind::UpperPulseError:
      return palette.Hatches.UpperPulseError;
    case RegionKind::SendAgainZone:
      return palette.Hatches.SendAgainZone;
    case RegionKind::LowerPulseError:
      return palette.Hatches.LowerPulseError;
  }
  // Reached only by a value outside the three kinds; HatchesOfRegions then skips it.
  return Qt::NoBrush;
}

}  // namespace

QColor RegionColour(const ChartPalette& palette, RegionKind kind) {
  const RegionColours& regions = palette.Regions;
  switch (kind) {
    case RegionKind::UpperPulseError:
      return regions.UpperPulseError;
    case RegionKind::SendAgainZone:
      return regions.SendAgainZone;
    case RegionKind::LowerPulseError:
      return regions.LowerPulseError;
  }
  return regions.SendAgainZone;
}

std::vector<Hatch> HatchesOfRegions(const ChartPalette& palette) {
  std::vector<Hatch> hatches;
  for (const RegionKind kind : kRegionKinds) {
    const Qt::BrushStyle pattern = RegionPattern(palette, kind);
    // A palette may hatch only some regions, so the result holds zero to three entries and its
    // indices need not match kRegionKinds.
    if (pattern == Qt::NoBrush) continue;
    hatches.push_back({.PointColour = RegionColour(palette, kind),
                       .Pattern = pattern,
                       .Lines = palette.Hatches.Lines});
  }
  return hatches;
}

std::array<ColourChange, 3> RegionColourChanges(const ChartPalette& from, const ChartPalette& to) {
  std::array<ColourChange, 3> changes;
  // The result's fixed size of 3 has to match kRegionKinds, whose index also picks the slot.
  for (std::size_t i = 0; i < kRegionKinds.size(); ++i) {
    changes[i] = {.From = RegionColour(from, kRegionKinds[i]),
                  .To = RegionColour(to, kRegionKinds[i])};
  }
  return changes;
}

}  // namespace trelvane
