// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/lesson.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace trelvane {

// How far a student got in a lesson: the step reached and, per step, the last answer given (the
// text typed, or the index of the choice picked), whether the step's question was answered right,
// whether a "Not yet" (with its hint) came before that, and whether its solution was shown before
// that. A step's record ends with its first right answer: later checks change only the answer
// kept. Kept in the user's settings store between openings of the lesson.
struct LessonProgress {
  int Step = 0;
  std::map<int, QString> Answers;
  std::set<int> Correct;         // answered right
  std::set<int> Hinted;          // a "Not yet" before the first right answer
  std::set<int> SolutionsShown;  // the solution shown before the first right answer
  bool operator==(const LessonProgress&) const = default;
};

// How a step of a lesson went, for the summary at its end.
enum class StepOutcome {
  NoQuestion,
  RightFirstTime,  // right, with no "Not yet" and no solution before
  RightAfterHint,  // right after at least one "Not yet" with its hint, no solution before
  SolutionShown,   // the solution shown before any right answer
  NotAnswered,     // none of these
};

StepOutcome OutcomeOf(const Lesson& lesson, const LessonProgress& progress, int step);

// The summary at a lesson's end: how many questions went each way, and each step's outcome.
struct LessonSummary {
  int Questions = 0;
  int RightFirstTime = 0;
  int RightAfterHint = 0;
  int SolutionShown = 0;
  int NotAnswered = 0;
  std::vector<StepOutcome> Steps;
  bool operator==(const LessonSummary&) const = default;
};

LessonSummary SummariseLesson(const Lesson& lesson, const LessonProgress& progress);

// The summary as plain text, as it is shown, saved and printed: "Lesson complete: <title>", the
// counts, then one line per step with a question ("Step 2: right first time").
QString LessonSummaryText(const Lesson& lesson, const LessonSummary& summary);

// The key a lesson's progress is kept under: a digest of the lesson file's bytes, so that the
// same lesson is found again wherever the file lies, and a changed lesson starts afresh.
QString LessonProgressKey(const QByteArray& lessonFile);

// The progress kept under `key`; a fresh start for a key never kept, and for a store that is
// missing, unreadable or holds nonsense (a step outside 0..steps-1 reads as 0).
LessonProgress ReadLessonProgress(const QString& key, int steps);

// Keeps the progress under `key`; false when the store could not be written.
bool KeepLessonProgress(const QString& key, const LessonProgress& progress);

}  // namespace trelvane
