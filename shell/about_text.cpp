// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/about_text.h"

#include <QtGlobal>

#ifndef TRELVANE_VERSION
#define TRELVANE_VERSION "unknown"
#endif

namespace trelvane {

QString ProgramVersion() { return QStringLiteral(TRELVANE_VERSION); }

QString AboutText() {
  // QCustomPlot names its version neither in its header nor in its CMake package: 2.1 is the
  // series the program is written for, the one Debian 12 ships.
  return QStringLiteral(
             "Trelvane %1\n"
             "Detecting rectangular pulses in Gaussian noise: a teaching tool.\n\n"
             "Copyright 2026 The Trelvane developers.\n"
             "Trelvane is free software: you may redistribute it and/or modify it under the "
             "terms of the GNU General Public License, version 3 or (at your option) any later "
             "version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY; see the licence "
             "for details: https://www.gnu.org/licenses/gpl-3.0.html\n"
             "The lessons that come with it are under the Creative Commons Attribution 4.0 "
             "International licence (CC-BY-4.0).\n\n"
             "It uses:\n"
             "Qt %2, under the GNU Lesser General Public License, version 3 (LGPL-3.0-only);\n"
             "QCustomPlot 2.1, under the GNU General Public License, version 3 or later "
             "(GPL-3.0-or-later).")
      .arg(ProgramVersion(), QString::fromLatin1(qVersion()));
}

}  // namespace trelvane
