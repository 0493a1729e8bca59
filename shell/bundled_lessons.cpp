// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/bundled_lessons.h"

#include "common/core/json_document.h"
#include "shell/exercise_opening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace trelvane {

namespace {

// The title of a lesson file, or nothing for a file that has no lesson. Only the title is read
// here: opening a lesson checks the whole file against its window.
QString LessonTitle(const QString& path) {
  QFile file(path);
  if (file.size() > kMaxExerciseFileBytes || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const JsonReadResult json =
      ReadJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!json.Ok) return {};
  const JsonValue* lesson = json.Value.Find("lesson");
  const JsonValue* title = lesson ? lesson->Find("title") : nullptr;
  if (!title || title->GetKind() != JsonValue::Kind::String) return {};
  return QString::fromStdString(title->AsString());
}

}  // namespace

std::vector<BundledLesson> FindBundledLessons(const QString& folder) {
  const QDir dir(folder.isEmpty() ? QDir(QCoreApplication::applicationDirPath())
                                        .filePath(QString::fromLatin1(kLessonsBesideProgram))
                                  : folder);
  std::vector<BundledLesson> lessons;
  for (const QString& name :
       dir.entryList({QStringLiteral("*.trelvane")}, QDir::Files | QDir::Readable, QDir::Name)) {
    const QString path = dir.filePath(name);
    const QString title = LessonTitle(path);
    if (!title.isEmpty()) lessons.push_back({title, path});
  }
  return lessons;
}

}  // namespace trelvane
