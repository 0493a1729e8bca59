// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/safe_file_writer.h"

#include <QString>

#include <filesystem>

namespace trelvane {

// The file system's name for a file name the user chose.
std::filesystem::path ToFilePath(const QString& fileName);

// A file name made from a title for the save dialog to suggest, with the extension of the kind
// of file: letters, digits, "-" and "+" (but not first) are kept, and a point between two digits
// ("3.5 dB");
// spaces and every other character (those that file systems or shells treat specially) become
// "_", a run of them one, none at either end; then "." and `suffix`. `fallback` stands for the
// title when nothing remains. "Pe against G1", "png" gives "Pe_against_G1.png".
QString SuggestedFileName(const QString& title, const QString& fallback, const QString& suffix);

// Shows why a write failed through ShowMessage; a write that succeeded or that the user
// cancelled shows nothing. Answers whether the file was written.
bool ReportWrite(const FileWriteResult& result);

}  // namespace trelvane
