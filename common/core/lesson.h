// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/exercise_settings.h"
#include "common/core/json_document.h"

#include <optional>
#include <string>
#include <string_view>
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
// there ("read"), set against a number or against a value the program names: "GridBestG1", the
// thresholds the System page's own Pe (its grid sums) makes lowest, which its sweep's "Min Value"
// reports, or "ExactBestG1", the exact best threshold of the Theory page's Exact column, both at
// the System page's settings as they stand.
//
// A window question never starts out answered: its setting must be set by the exercise's
// "settings" or by the settings of its step or an earlier one, so that the step always opens from
// a known value, and a fixed answer must lie outside the tolerance of that value (a named answer
// is checked by the program that computes it, when the lesson opens).
namespace trelvane {

inline constexpr int kMaxLessonSteps = 100;
inline constexpr int kMaxLessonChoices = 8;
// The answers a window question may name instead of a number.
inline constexpr std::string_view kExactBestThreshold = "ExactBestG1";
inline constexpr std::string_view kGridBestThreshold = "GridBestG1";

enum class QuestionKind { Number, Choice, Window };

// A window question's answer that the program computes at the window's settings.
enum class NamedAnswer {
  None,                // the question's number
  ExactBestThreshold,  // "ExactBestG1": the exact best threshold
  GridBestThreshold,   // "GridBestG1": every threshold of lowest grid Pe in the page's sweep
};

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
  NamedAnswer Named = NamedAnswer::None;  // a window question's answer the program computes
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
  int QuestionLine = 0;  // the line of the question in its file, for messages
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

// The settings as they stand when step `step` opens: `start` (the exercise's), then the settings
// of every step up to this one, a later value of a setting replacing an earlier one; in the order
// they are first set.
std::vector<Setting> SettingsAtStep(const std::vector<Setting>& start, const Lesson& lesson,
                                    int step);

// Whether every window question opens from a known value off its fixed answer (see above); false
// with `error` naming the question's line and what is wrong.
bool CheckWindowQuestionOpenings(const std::vector<Setting>& start, const Lesson& lesson,
                                 JsonReadError& error);

// Whether `given` is within the tolerance of `right`. A relative tolerance is a share of |right|.
bool IsWithin(double given, double right, const Tolerance& tolerance);

// Whether a number question's answer `given` is right: within the question's tolerance, or the
// right value given to three significant digits or more (within half a unit of its third
// significant digit), whatever the tolerance.
bool IsRightNumber(double given, double right, const Tolerance& tolerance);

// A typed number answer as read: a number, text that is not one, or a number the other decimal
// separator makes ambiguous ("1,157" in a locale of decimal points could be 1157 with a group
// separator, or 1.157).
struct NumberAnswer {
  enum class Reading { Number, NotANumber, Ambiguous };
  Reading Read = Reading::NotANumber;
  double Value = 0;       // the number; for an ambiguous text, its reading as a decimal
  double OtherValue = 0;  // an ambiguous text's reading with a group separator
};

// Reads a typed number answer: ParseDecimal's syntax with the locale's decimal separator, or with
// the other one of "." and "," where the text holds that one once and not the locale's (ambiguous
// where the text could also be a whole number with a group separator: 1 to 3 digits, not starting
// with 0, then the separator and exactly 3 digits); blanks (spaces, tabs and the no-break spaces)
// around it; and a trailing percent sign, which divides the number by 100.
NumberAnswer ReadNumberAnswer(std::string_view text, std::string_view decimalSeparator);

}  // namespace trelvane
