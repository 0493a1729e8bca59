// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/palette.h"
#include "common/ui/track_bar.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The look every window of the program shares: its colours (palette.h), its font, and the
// factories of the plain widgets the pages are built from.
namespace trelvane {

// "MS Sans Serif" at 11 pixels; where it is missing, Liberation Sans (Arial's metrics, about as
// narrow), else the nearest sans-serif font.
QFont WindowFont();

// Fills a widget's background and sets its text colour.
void SetBackground(QWidget* widget, QColor background, QColor text);

// A label with a fixed text, placed at (x, y) with its natural size.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
// A label of fixed size with a white background: the value labels beside the track bars.
QLabel* MakeValueLabel(QWidget* parent, const char* name, const QString& text, QRect place);
// Replaces a label's text and fits the label to it.
void SetCaption(QLabel* label, const QString& text);
// A tooltip of a number's formula, in plain letters (s for σ, sqrt, Phi: the user's guide's
// Notation table reads them), over a line that says what the number means.
QString FormulaTip(const QString& formula, const QString& meaning);
// A push button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place);
// A group box with a caption (empty for none).
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place);

// A value track bar: horizontal, tick marks above at every position, page step 1.
// `accessibleName` says what it sets, for screen readers.
TrackBar* MakeValueBar(QWidget* parent, const char* name, const QString& accessibleName,
                       QRect place, int minimum, int maximum, int position);

}  // namespace trelvane
