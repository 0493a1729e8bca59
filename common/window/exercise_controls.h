// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/exercise_file.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace trelvane {

class SpinEdit;
class TrackBar;

// What a control holds as an exercise setting: its value; nothing with an empty Problem for a
// control that holds nothing worth keeping (an empty seed box); nothing with the conversion
// message for an edit whose text is not a value.
struct ControlReading {
  std::optional<SettingValue> Value;
  QString Problem;
};

// One control of a window as a setting of its exercises: the rule its values keep to (the
// control's own range), how to read it and how to set it as a user's move would, running the
// handlers such a move runs.
struct ExerciseControl {
  SettingRule Rule;
  std::function<ControlReading()> Read;
  std::function<void(const SettingValue&)> Apply;
  QWidget* Widget = nullptr;  // the control itself, which a lesson's step may lock
};

// A value bar whose value is position / scale (Std = position / 100).
ExerciseControl BarControl(std::string name, TrackBar& bar, double scale);
// A spin edit's whole number within its range.
ExerciseControl SpinControl(std::string name, SpinEdit& spin);
// A number typed in a line edit in the locale; any number from -1e9 to 1e9. It is written back
// in the fewest digits that read as the same double, so that a file opened gives exactly the
// value saved.
ExerciseControl NumberEditControl(std::string name, QLineEdit& edit);
// A check box or a radio button.
ExerciseControl CheckControl(std::string name, QAbstractButton& button);
// A seed box: a whole number of 64 bits, or empty.
ExerciseControl SeedEditControl(std::string name, QLineEdit& edit);

// The text of a number in the default locale with the fewest digits that read back to it.
QString ShortestNumberText(double value);

}  // namespace trelvane
