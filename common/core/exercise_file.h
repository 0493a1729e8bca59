// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/exercise_settings.h"
#include "common/core/json_document.h"
#include "common/core/lesson.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An exercise file: a small JSON document that holds a window's settings, page by page, so that a
// teacher can hand a prepared setting to a class. The file is data only: every value is checked
// against the rule of the control it sets before anything is applied, and a file with one wrong
// value is refused as a whole with the line and the name of that value.
//
//   {
//     "format": "trelvane-exercise",
//     "version": 1,
//     "project": 1,
//     "page": "System",
//     "settings": { "Mean": 1, "Std": 1.41, "UseSeed": true, "Seed": "20261215" }
//   }
//
// Settings a file leaves out keep the values a new window starts with. A file may also carry a
// lesson (member "lesson", see lesson.h): steps a student is led through beside the window.
namespace trelvane {

inline constexpr std::string_view kExerciseFormat = "trelvane-exercise";
inline constexpr int kExerciseVersion = 1;

struct Exercise {
  int Project = 1;
  std::string Page;                             // one of the schema's pages
  std::vector<Setting> Settings = {};           // in the order of the file, each name once
  std::optional<trelvane::Lesson> Lesson = {};  // for a file that leads through steps
  bool operator==(const Exercise&) const = default;
};

struct ExerciseReadResult {
  Exercise Value;
  bool Ok = false;
  JsonReadError Error;  // when not Ok: the line and what is wrong, naming the field
};

// The schema of a project (1, 2, ...), or null for a project the program does not have.
using SchemaOfProject = std::function<const ExerciseSchema*(int project)>;

// Reads an exercise from UTF-8 text and checks every value against the project's schema.
ExerciseReadResult ReadExercise(std::string_view text, const SchemaOfProject& schemaOf);

// The exercise as the file's text: numbers with a point and every digit, seeds as strings.
std::string WriteExercise(const Exercise& exercise);

// "Line 12: \"StdS\" must be a number from 0.5 to 15": the message a refused file gets.
std::string ExerciseErrorText(const JsonReadError& error);

}  // namespace trelvane
