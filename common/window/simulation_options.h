// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <optional>

class QGroupBox;

// The rows of the "Simulation" page's option groups and the conversion of their edits.
namespace trelvane {

// Largest train a page accepts, the upper bound of its "Number Of Samples" entry.
inline constexpr int kMaxNumberOfSamples = 5000000;

// Where the two pages' option groups differ.
struct SimulationOptionsLook {
  int PulseValue = 2;                           // initial "Pulse Value"
  const char* ThresholdText = "1,225";          // initial "Threshold (G1)", written with a comma
  const char* ThresholdLabel = "Label7";        // name of the "Threshold (G1) :" label
  const char* SamplesPerPulseLabel = "Label8";  // name of the "Samples / Pulse :" label
  int GroupHeight = 88;
  int SystemInputX = 114;  // x of the inputs in "System Options"
};

// The three option groups stand side by side at y = 395 of the page, each 192 pixels wide;
// a group's rows have their label at x = 8 and their input at x = inputX (114 unless the look
// says otherwise), 24 pixels apart from y = 16.
inline constexpr int kOptionGroupTop = 395;
inline constexpr int kOptionGroupWidth = 192;
inline constexpr int kOptionInputX = 114;

// Row `row` of an option group: a spin edit named `name` with its caption label, the accessible
// name saying what it sets.
SpinEdit* AddSpinRow(QGroupBox* group, const char* labelName, const QString& caption,
                     const char* name, const QString& accessibleName, int row, int inputX,
                     int minimum, int maximum, int step, int value);
// Row `row` of an option group: an edit with its caption label.
QLineEdit* AddEditRow(QGroupBox* group, const char* labelName, const QString& caption,
                      const char* name, const QString& accessibleName, int row, int inputX,
                      const QString& text);

// The prior row under the two rows of Project #2's "System Options": the P1 label, the prior bar
// (0 to 100, ticks below at every position) and the P2 label. The labels keep their comma texts
// until the bar first moves.
struct PriorRow {
  QLabel* P1Label = nullptr;
  TrackBar* Bar = nullptr;
  QLabel* P2Label = nullptr;
};
PriorRow AddPriorRow(QGroupBox* group);

// A design-time number written with a decimal comma ("1,414"), rewritten with the separator of
// the default locale, so that the initial texts convert under every locale.
QString LocalDesignNumber(const char* commaText);

// Converts an edit's text in the default locale; when it is not a finite decimal number, shows
// "'<text>' is not a valid floating point value" and returns nothing.
std::optional<double> ConvertEdit(const QLineEdit& edit);

}  // namespace trelvane
