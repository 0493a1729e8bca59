// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the shared window: what a lesson's steps do to the window (settings applied as a
// user's moves, controls locked), what its questions read from it, and the lesson window beside.
#include "common/ui/help_window.h"
#include "common/window/exercise_window.h"
#include "common/window/lesson_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace trelvane {

const ExerciseControl* ExerciseWindow::ControlOf(const std::string& name) const {
  for (const auto& page : exerciseControls_) {
    for (const ExerciseControl& control : page) {
      if (control.Rule.Name == name) return &control;
    }
  }
  return nullptr;
}

void ExerciseWindow::ApplySettings(const std::vector<Setting>& settings) {
  for (const auto& page : exerciseControls_) {
    for (const ExerciseControl& control : page) {
      for (const Setting& setting : settings) {
        if (setting.Name == control.Rule.Name) control.Apply(setting.Value);
      }
    }
  }
}

void ExerciseWindow::LockSettings(const std::vector<std::string>& names) {
  for (const auto& page : exerciseControls_) {
    for (const ExerciseControl& control : page) {
      if (!control.Widget) continue;
      const bool locked = std::ranges::find(names, control.Rule.Name) != names.end();
      control.Widget->setEnabled(!locked);
    }
  }
}

bool ExerciseWindow::IsSettingLocked(const std::string& name) const {
  const ExerciseControl* control = ControlOf(name);
  return control && control->Widget && !control->Widget->isEnabled();
}

std::optional<double> ExerciseWindow::SettingNow(const std::string& name) const {
  const ExerciseControl* control = ControlOf(name);
  if (!control) return std::nullopt;
  const ControlReading reading = control->Read();
  if (!reading.Value) return std::nullopt;
  if (const auto* number = std::get_if<double>(&*reading.Value)) return *number;
  return std::nullopt;
}

std::optional<double> ExerciseWindow::ExactBestThreshold() const {
  const SystemTheory theory = receiver_->Theory({Mean, Std, G1, P1, P2});
  if (!theory.ExactBest) return std::nullopt;
  return theory.ExactBest->Threshold;
}

void ExerciseWindow::StartLesson(const Exercise& exercise, const QString& progressKey) {
  delete lesson_;
  lesson_ = exercise.Lesson
                ? new LessonWindow(*this, *exercise.Lesson, exercise.Settings, progressKey)
                : nullptr;
  if (lesson_) ShowHelpOnF1(*lesson_, *this, [] { return QStringLiteral("Lessons"); });
}

void ExerciseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placed and shown with this window's first showing only: a lesson window the student closed
  // stays closed.
  if (!lesson_ || lesson_->testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
  // Beside the exercise window, on its right where the screen has room, else on its left.
  const QRect window = frameGeometry();
  const QRect screen =
      (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  int x = window.right() + 1;
  if (x + lesson_->width() > screen.right()) {
    x = std::max(screen.left(), window.left() - lesson_->width());
  }
  lesson_->move(x, window.top());
  lesson_->show();
}

}  // namespace trelvane
