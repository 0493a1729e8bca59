// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace trelvane {

// A lesson that comes with the program: its title, for the launcher's "Lessons" menu, and its file.
struct BundledLesson {
  QString Title;
  QString Path;
};

// The folder bundled lessons are installed in, relative to the program's own folder: the program
// in <prefix>/bin finds them in <prefix>/share/trelvane/lessons, wherever the prefix is, and a
// program in the build tree finds the copy the build places beside it the same way.
inline constexpr const char* kLessonsBesideProgram = "../share/trelvane/lessons";

// The lessons in `folder` (by default the program's own), ordered by file name; a file that is
// not a sound exercise with a lesson is left out. A folder that does not exist holds none.
std::vector<BundledLesson> FindBundledLessons(const QString& folder = {});

}  // namespace trelvane
