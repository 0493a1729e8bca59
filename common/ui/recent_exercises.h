// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The exercise files a user opened or saved last, newest first, kept in the user's settings store
// for the launcher's "Recent exercises" menu.
namespace trelvane {

inline constexpr int kMaxRecentExercises = 5;

// `recent` with `path` put first: an earlier entry of the same file is dropped, and the list
// keeps its newest kMaxRecentExercises entries.
QStringList WithRecentExercise(QStringList recent, const QString& path);

// The list kept in the store; entries that are not text are left out, as are any beyond the
// limit. A missing or unreadable store reads as an empty list.
QStringList LoadRecentExercises();

// Puts `path` first in the kept list; false if the store could not be written.
bool RememberRecentExercise(const QString& path);

}  // namespace trelvane
