// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/window/exercise_window.h"

#include <QString>

#include <memory>

namespace trelvane {

// Exercise files larger than this are refused unread: an exercise is a few kilobytes.
inline constexpr qint64 kMaxExerciseFileBytes = 1 << 20;

// A new exercise window of the file's project with the file's settings applied, not yet shown;
// nothing, with `message` naming the file and what is wrong with it, for a file that cannot be
// read or is not a sound exercise. Nothing of a refused file is applied anywhere.
std::unique_ptr<ExerciseWindow> OpenExerciseWindow(const QString& fileName, QString& message);

}  // namespace trelvane
