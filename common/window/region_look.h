// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pdf_grid.h"
#include "common/ui/chart_series.h"
#include "common/ui/palette.h"

#include <QColor>

#include <array>
#include <vector>

// How the density chart draws its decision regions in a palette: a colour for each kind of region
// and, where the palette hatches them, the hatching over the region's bars.
namespace trelvane {

QColor RegionColour(const ChartPalette& palette, RegionKind kind);

// The hatching of the three regions' bars in `palette`; empty when it hatches none.
std::vector<Hatch> HatchesOfRegions(const ChartPalette& palette);

// Each region's colour in `from` taking its colour in `to`.
std::array<ColourChange, 3> RegionColourChanges(const ChartPalette& from, const ChartPalette& to);

}  // namespace trelvane
