// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/lesson_progress.h"
#include "common/ui/user_options.h"
#include "common/window/lesson_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QString>

namespace trelvane::testing {

// A lesson the build bundles, where it lies in the sources.
inline QString BundledLessonFile(const QString& name) {
  return QDir(QStringLiteral(TRELVANE_LESSONS_DIR)).filePath(name);
}

// The lessons the build bundles, by file name.
inline QStringList BundledLessonNames() {
  return QDir(QStringLiteral(TRELVANE_LESSONS_DIR)).entryList({QStringLiteral("*.trelvane")});
}

// Forgets what the test run's store keeps of a lesson file, so that it opens at its first step
// with nothing answered.
inline void ForgetLessonProgress(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return;
  QSettings store = OpenUserStore();
  store.remove(QStringLiteral("Lessons/") + LessonProgressKey(file.readAll()));
  store.sync();
}

// The verdict a lesson window shows, as its text.
inline QString VerdictText(const LessonWindow& lesson) { return lesson.LabelVerdict->text(); }

}  // namespace trelvane::testing
