// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <set>

namespace trelvane {

// How far a student got in a lesson: the step reached and, per step, the answer given (the text
// typed, or the index of the choice picked) and whether it was found right. Kept in the user's
// settings store between openings of the lesson.
struct LessonProgress {
  int Step = 0;
  std::map<int, QString> Answers;
  std::set<int> Correct;
  bool operator==(const LessonProgress&) const = default;
};

// The key a lesson's progress is kept under: a digest of the lesson file's bytes, so that the
// same lesson is found again wherever the file lies, and a changed lesson starts afresh.
QString LessonProgressKey(const QByteArray& lessonFile);

// The progress kept under `key`; a fresh start for a key never kept, and for a store that is
// missing, unreadable or holds nonsense (a step outside 0..steps-1 reads as 0).
LessonProgress ReadLessonProgress(const QString& key, int steps);

// Keeps the progress under `key`; false when the store could not be written.
bool KeepLessonProgress(const QString& key, const LessonProgress& progress);

}  // namespace trelvane
