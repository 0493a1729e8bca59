// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/save_file.h"

#include "common/ui/message_box.h"

#include <QFile>

namespace trelvane {

std::filesystem::path ToFilePath(const QString& fileName) {
  // encodeName gives the bytes Qt itself uses for file names, so the path names the same file that
  // a QFile would open.
  return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

QString SuggestedFileName(const QString& title, const QString& fallback, const QString& suffix) {
  QString name;
  bool gap = false;
  for (qsizetype i = 0; i < title.size(); ++i) {
    const QChar c = title.at(i);
    const bool decimalPoint = c == QLatin1Char('.') && i > 0 && i + 1 < title.size() &&
                              title.at(i - 1).isDigit() && title.at(i + 1).isDigit();
    // A leading "-" or "+" would read as an option to a command.
    const bool sign = c == QLatin1Char('-') || c == QLatin1Char('+');
    // The sign test looks at the name built so far: "-3.5 dB" loses its sign and gives "3.5_dB",
    // while "a-3" stays whole.
    const bool kept = c.isLetterOrNumber() || (sign && !name.isEmpty()) || decimalPoint;
    if (!kept) {
      // The "_" is only owed here and written before the next kept character, so "a) /b" gives
      // "a_b" and a trailing run adds nothing.
      gap = !name.isEmpty();
      continue;
    }
    if (gap) name += QLatin1Char('_');
    gap = false;
    name += c;
  }
  // The fallback is taken as it stands, without the filtering above.
  if (name.isEmpty()) name = fallback;
  return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

bool ReportWrite(const FileWriteResult& result) {
  if (result.Status == FileWriteResult::Status::kFailed) {
    ShowMessage(QString::fromStdString(result.Error));
  }
  return result.Written();
}

}  // namespace trelvane
