// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/json_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The settings an exercise file may give a window: each named after a control and checked against
// that control's rule, so that a value the control could not take is refused before anything is
// applied.
namespace trelvane {

enum class SettingKind {
  Number,   // a double within [Minimum, Maximum], on the grid Minimum + k Step when Step > 0
  Integer,  // a whole number within [Minimum, Maximum]
  Bool,
  Seed,  // a whole number from 0 to 2^64 - 1, written as a string of digits
};

// What one setting may hold: the rule of the control it sets.
struct SettingRule {
  std::string Name;
  SettingKind Kind = SettingKind::Number;
  double Minimum = 0;
  double Maximum = 0;
  double Step = 0;
};

using SettingValue = std::variant<double, bool, std::uint64_t>;

struct Setting {
  std::string Name;
  SettingValue Value;
  bool operator==(const Setting&) const = default;
};

// What a project's window can be given: its pages by name and its settings' rules.
struct ExerciseSchema {
  std::vector<std::string> Pages;
  std::vector<SettingRule> Settings;
};

// Reads a JSON object of settings ("Std": 1.41, ...) into `settings`, checking each against its
// rule in `schema`; false with `error` naming the first unknown or wrong one.
bool ReadSettings(const JsonValue& object, const ExerciseSchema& schema, int project,
                  std::vector<Setting>& settings, JsonReadError& error);

// Nothing when a setting of `rule` may hold `value`; otherwise why not, as a file's wrong setting
// is told: "\"PulsesPerPoint\" must be a whole number from 1 to 100000000".
std::optional<std::string> SettingProblem(const SettingRule& rule, const SettingValue& value);

// The rule of a setting by name, or null.
const SettingRule* RuleOf(const ExerciseSchema& schema, std::string_view name);

// A name in double quotes, as messages show it.
std::string Quoted(std::string_view name);

// A number as files and messages write it: the shortest text that reads back to the same double.
std::string NumberText(double value);

// A number written as an exercise file holds one (JSON's grammar, as the file reader takes it):
// "2000", "1e6", "1E+06", "1000000.0", "-0.5". Nothing for any other text: "+5", "05", "0x10",
// "1,000", "inf", a text with spaces around or anything after the number, or a number beyond a
// double's range.
std::optional<double> ExerciseNumber(std::string_view text);

}  // namespace trelvane
