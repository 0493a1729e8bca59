// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/save_file.h"

#include "common/ui/message_box.h"

#include <QFile>

namespace trelvane {

std::filesystem::path ToFilePath(const QString& fileName) {
  return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

QString SuggestedFileName(const QString& title, const QString& fallback) {
  QString name;
  for (const QChar c : title) {
    const bool plain = c.isLetterOrNumber() || QStringLiteral(" -_+()").contains(c);
    name += plain ? c : QLatin1Char(' ');
  }
  name = name.simplified();
  return name.isEmpty() ? fallback : name;
}

bool ReportWrite(const FileWriteResult& result) {
  if (result.Status == FileWriteResult::Status::kFailed) {
    ShowMessage(QString::fromStdString(result.Error));
  }
  return result.Written();
}

}  // namespace trelvane
