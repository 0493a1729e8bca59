// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/exercise_opening.h"

#include "common/ui/lesson_progress.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace trelvane {

namespace {

std::unique_ptr<ExerciseWindow> NewWindowOfProject(int project) {
  if (project == 1) return std::make_unique<TForm1>();
  if (project == 2) return std::make_unique<TForm2>();
  return nullptr;
}

}  // namespace

std::unique_ptr<ExerciseWindow> OpenExerciseWindow(const QString& fileName, QString& message) {
  const QString shownName = QFileInfo(fileName).fileName();
  const auto refuse = [&](const QString& reason) {
    message = QStringLiteral("Cannot open the exercise \"%1\": %2").arg(shownName, reason);
    return nullptr;
  };
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  if (file.size() > kMaxExerciseFileBytes) {
    return refuse(QStringLiteral("it is larger than 1 MiB, far more than an exercise holds"));
  }
  const QByteArray bytes = file.read(kMaxExerciseFileBytes + 1);
  if (bytes.size() > kMaxExerciseFileBytes) {
    return refuse(QStringLiteral("it is larger than 1 MiB, far more than an exercise holds"));
  }

  // The window of the file's project is made to check the file against its own controls, and
  // dropped unseen if the file is refused.
  std::unique_ptr<ExerciseWindow> window;
  ExerciseSchema schema;
  const ExerciseReadResult read =
      ReadExercise(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   [&](int project) -> const ExerciseSchema* {
                     window = NewWindowOfProject(project);
                     if (!window) return nullptr;
                     schema = window->Schema();
                     return &schema;
                   });
  if (!read.Ok) return refuse(QString::fromStdString(ExerciseErrorText(read.Error)));
  window->ApplyExercise(read.Value);
  if (read.Value.Lesson) {
    // A window question whose answer the program computes is judged at its step's opening now,
    // with the window's own controls: a lesson whose question starts out answered is refused.
    if (const std::optional<JsonReadError> problem = window->LessonOpeningProblem(read.Value)) {
      return refuse(QString::fromStdString(ExerciseErrorText(*problem)));
    }
    window->StartLesson(read.Value, LessonProgressKey(bytes));
  }
  // A class keeps several windows of one project open: the caption adds what each one opened.
  const QString opened =
      read.Value.Lesson ? QString::fromStdString(read.Value.Lesson->Title) : shownName;
  window->setWindowTitle(QStringLiteral("%1 \u2013 %2").arg(window->windowTitle(), opened));
  return window;
}

}  // namespace trelvane
