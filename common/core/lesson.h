// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/exercise_settings.h"
#include "common/core/json_document.h"

#include <optional>
#include <string>
#include <vector>

// A lesson: steps a student is led through beside an exercise window. Each step has a text and
// may apply settings when it is entered, lock controls so that the student varies only what the
// step is about, and ask a question the program checks:
//
//   "lesson": {
//     "title": "The threshold and the two kinds of error",
//     "steps": [
//       { "text": "Move G1 until Pe is smallest.", "locks": ["Mean", "Std"],
//         "question": { "kind": "window", "read": "G1", "answer": "ExactBestG1",
//                       "tolerance": 0.1, "hint": "...", "solution": "..." } },
//       { "text": "...", "settings": { "Std": 2.82 },
//         "question": { "kind": "number", "text": "Pe = ?", "answer": 0.034,
//                       "relativeTolerance": 0.02 } },
//       { "text": "...", "question": { "kind": "choice", "choices": ["less", "more"],
//                                      "answer": "more" } }
//     ]
//   }
//
// A number question is answered with a typed number, a choice question by picking one of its
// choices, a window question by moving the window's controls: its answer is a setting's value
// there ("read"), set against a number or against "ExactBestG1", the exact best threshold at the
// window's System page settings.
namespace trelvane {

inline constexpr int kMaxLessonSteps = 100;
inline constexpr int kMaxLessonChoices = 8;
// The answer a window question may name instead of a number.
inline constexpr std::string_view kExactBestThreshold = "ExactBestG1";

enum class QuestionKind { Number, Choice, Window };

// How far a given answer may lie from the right one: an amount, or a share of the right one.
struct Tolerance {
  double Amount = 0;
  bool Relative = false;
  bool operator==(const Tolerance&) const = default;
};

struct LessonQuestion {
  QuestionKind Kind = QuestionKind::Number;
  std::string Text = {};
  double Answer = 0;                      // a number question's, or a window question's fixed one
  bool AnswerIsBestThreshold = false;     // a window question's answer is the exact best threshold
  Tolerance Within = {};                  // number and window questions
  std::vector<std::string> Choices = {};  // a choice question's, in their order
  int RightChoice = 0;                    // index into Choices
  std::string Read = {};                  // a window question's setting
  std::string Hint = {};
  std::string Solution = {};
  bool operator==(const LessonQuestion&) const = default;
};

struct LessonStep {
  std::string Text = {};
  std::vector<Setting> Settings = {};   // applied when the step is entered
  std::vector<std::string> Locks = {};  // settings whose controls the step locks
  std::optional<LessonQuestion> Question = {};
  bool operator==(const LessonStep&) const = default;
};

struct Lesson {
  std::string Title = {};
  std::vector<LessonStep> Steps = {};  // at least one
  bool operator==(const Lesson&) const = default;
};

// Reads the "lesson" member of an exercise, its settings and locks checked against `schema`; false
// with `error` naming the line and the field of the first fault.
bool ReadLesson(const JsonValue& value, const ExerciseSchema& schema, int project, Lesson& lesson,
                JsonReadError& error);

// Whether `given` is within the tolerance of `right`. A relative tolerance is a share of |right|.
bool IsWithin(double given, double right, const Tolerance& tolerance);

}  // namespace trelvane
