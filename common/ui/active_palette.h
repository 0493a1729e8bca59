// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/palette.h"

#include <QObject>

// Which palette the charts are drawn in. The choice is the program's, not a window's: every
// chart of every window follows it, those open when it changes included.
namespace trelvane {

enum class PaletteChoice {
  Default,          // kChartPalette
  ColourBlindSafe,  // kColourBlindSafePalette
};

// The palette charts are drawn in now; kChartPalette until UseChartPalette chooses another.
const ChartPalette& ActiveChartPalette();
PaletteChoice ActivePaletteChoice();

// Makes `choice` the active palette and, when that changes it, tells every listener of
// PaletteNotifier at once, before returning. GUI thread only.
void UseChartPalette(PaletteChoice choice);

// Tells the windows that the active palette changed, so that they draw their charts in it.
class PaletteNotifier : public QObject {
  Q_OBJECT

 public:
  static PaletteNotifier& Instance();

 signals:
  void PaletteChanged();

 private:
  PaletteNotifier() = default;
};

}  // namespace trelvane
