// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace trelvane {

// The program's version, the project's in CMake ("0.1.0"): what --version prints and the About
// text names.
QString ProgramVersion();

// What the launcher's "Trelvane" entry shows: the program's name and version, its copyright and
// licence (the GNU GPL version 3 or later, with the warranty notice the licence asks an
// interactive program to show), the lessons' licence, and the libraries it uses, each with its
// version and licence. Qt's version is the one the program runs with.
QString AboutText();

}  // namespace trelvane
