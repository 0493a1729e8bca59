// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both exercise windows' charts in the active palette: drawn in it when built, and recoloured at
// once when the palette changes while the window is open, without drawing anything again.
#include "common/ui/active_palette.h"
#include "common/window/exercise_window.h"
#include "common/window/region_look.h"

namespace trelvane {

void ExerciseWindow::FollowActivePalette() {
  connect(&PaletteNotifier::Instance(), &PaletteNotifier::PaletteChanged, this,
          &ExerciseWindow::ApplyActivePalette);
}

void ExerciseWindow::ApplyActivePalette() {
  const ChartPalette& palette = ActiveChartPalette();
  if (&palette == shownPalette_) return;

  Chart2->SetBackground(palette.DensityBackground, palette.DensityBackground);
  Series3->SetColour(palette.LowerPulse);
  Series4->SetColour(palette.UpperPulse);
  // The region bars keep their colour per point: each region's colour takes the new one.
  Series5->Recolour(RegionColourChanges(*shownPalette_, palette));
  Series5->SetHatches(HatchesOfRegions(palette));
  Series1->SetColour(palette.Threshold);
  Series2->SetColour(palette.Sweep);

  BarSeries3->SetColour(palette.Signal);
  BarSeries1->SetColour(palette.Noise);
  BarSeries2->SetColour(palette.Received);

  TabSheet3->ApplyPalette(palette);
  TabSheet4->ApplyPalette(palette);
  TabSheet5->ApplyPalette(palette);
  ApplyPaletteToOwnCharts(palette);
  shownPalette_ = &palette;
}

}  // namespace trelvane
