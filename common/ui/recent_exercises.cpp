// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/recent_exercises.h"

#include "common/ui/user_options.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace trelvane {

namespace {

// Keeps a short list of exercise paths, newest first, under one key of the user's settings store.
// WithRecentExercise works on a list alone; RememberRecentExercise loads the stored list, passes
// it through that function and writes the result back.
const QString kRecentKey = QStringLiteral("Exercises/Recent");

}  // namespace

QStringList WithRecentExercise(QStringList recent, const QString& path) {
  // The same file reached by another path is the same entry.
  const QString canonical = QFileInfo(path).absoluteFilePath();
  recent.removeAll(canonical);
  recent.prepend(canonical);
  while (recent.size() > kMaxRecentExercises) recent.removeLast();
  return recent;
}

QStringList LoadRecentExercises() {
  const QVariant stored = OpenUserStore().value(kRecentKey);
  QStringList recent;
  // A missing value converts to an empty list, so the loop does not run.
  for (const QVariant& entry : stored.toList()) {
    if (entry.typeId() == QMetaType::QString && !entry.toString().isEmpty()) {
      recent.append(entry.toString());
    }
  }
  while (recent.size() > kMaxRecentExercises) recent.removeLast();
  return recent;
}

bool RememberRecentExercise(const QString& path) {
  QSettings store = OpenUserStore();
  store.setValue(kRecentKey, WithRecentExercise(LoadRecentExercises(), path));
  // QSettings may delay its writing; syncing now lets the status below report a failed write.
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace trelvane
