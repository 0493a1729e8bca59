// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QTabWidget;
class QWidget;

namespace trelvane {

// The frame every exercise window shares: caption, fixed client size (not resizable; system
// menu and minimise box, no maximise box), background from the given system palette role, the
// window font, and a place centred on the screen.
void SetUpExerciseWindow(QWidget& window, const QString& caption, QSize clientSize,
                         QPalette::ColorRole background);

// The page control at `place`, aligned to the window's right edge.
QTabWidget* MakePageControl(QWidget* window, QRect place);
// Adds a page named `name` with the tab caption `caption`.
QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption);

}  // namespace trelvane
