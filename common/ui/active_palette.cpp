// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/active_palette.h"

namespace trelvane {

namespace {

PaletteChoice& Choice() {
  static PaletteChoice choice = PaletteChoice::Default;
  return choice;
}

}  // namespace

const ChartPalette& ActiveChartPalette() {
  return Choice() == PaletteChoice::ColourBlindSafe ? kColourBlindSafePalette : kChartPalette;
}

PaletteChoice ActivePaletteChoice() { return Choice(); }

void UseChartPalette(PaletteChoice choice) {
  if (Choice() == choice) return;
  Choice() = choice;
  emit PaletteNotifier::Instance().PaletteChanged();
}

PaletteNotifier& PaletteNotifier::Instance() {
  // Made on first use, on the GUI thread.
  static PaletteNotifier notifier;
  return notifier;
}

}  // namespace trelvane
