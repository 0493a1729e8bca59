// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/safe_file_writer.h"

#include <QString>

#include <filesystem>

namespace trelvane {

// The file system's name for a file name the user chose.
std::filesystem::path ToFilePath(const QString& fileName);

// A file name made from a title for the save dialog to suggest: characters that file systems
// or shells treat specially become spaces, runs of spaces one; `fallback` when nothing remains.
QString SuggestedFileName(const QString& title, const QString& fallback);

// Shows why a write failed through ShowMessage; a write that succeeded or that the user
// cancelled shows nothing. Answers whether the file was written.
bool ReportWrite(const FileWriteResult& result);

}  // namespace trelvane
