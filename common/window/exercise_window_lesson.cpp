// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the shared window: what a lesson's steps do to the window (settings applied as a
// user's moves, controls locked), what its questions read from it, and the lesson window beside.
#include "common/ui/help_window.h"
#include "common/window/exercise_window.h"
#include "common/window/lesson_window.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trelvane {

namespace {

// Sweep values within this share of the lowest one tie with it: what the page writes in 15
// digits cannot tell them apart.
constexpr double kGridPeTie = 1e-12;
// A setting's value and a threshold of the sweep closer than this are the same tenth.
constexpr double kTenthSlack = 1e-9;

}  // namespace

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

std::vector<double> ExerciseWindow::GridBestThresholds() const {
  const ThresholdSweep sweep = receiver_->Theory({Mean, Std, G1, P1, P2}).GridSweep;
  std::vector<double> best;
  if (sweep.Values.empty()) return best;
  const double lowest = *std::ranges::min_element(sweep.Values);
  // Values that differ in the last bits only are the same Pe as the page writes it.
  const double tie = lowest + std::abs(lowest) * kGridPeTie;
  for (std::size_t i = 0; i < sweep.Values.size(); ++i) {
    if (sweep.Values[i] <= tie) best.push_back(sweep.Thresholds[i]);
  }
  return best;
}

std::optional<bool> ExerciseWindow::IsWindowAnswerRight(const LessonQuestion& question) const {
  const std::optional<double> given = SettingNow(question.Read);
  if (!given) return std::nullopt;
  switch (question.Named) {
    case NamedAnswer::None:
      return IsWithin(*given, question.Answer, question.Within);
    case NamedAnswer::ExactBestThreshold: {
      const std::optional<double> best = ExactBestThreshold();
      return best && IsWithin(*given, *best, question.Within);
    }
    case NamedAnswer::GridBestThreshold:
      return std::ranges::any_of(GridBestThresholds(), [&](double best) {
        // A bar's value and a sweep's threshold are the same tenth computed two ways.
        return IsWithin(*given, best, question.Within) || std::abs(*given - best) < kTenthSlack;
      });
  }
  return false;
}

std::optional<JsonReadError> ExerciseWindow::LessonOpeningProblem(const Exercise& exercise) {
  if (!exercise.Lesson) return std::nullopt;
  const Lesson& lesson = *exercise.Lesson;
  for (int i = 0; i < static_cast<int>(lesson.Steps.size()); ++i) {
    const LessonStep& step = lesson.Steps[static_cast<std::size_t>(i)];
    if (!step.Question || step.Question->Kind != QuestionKind::Window) continue;
    ApplySettings(exercise.Settings);
    for (int earlier = 0; earlier <= i; ++earlier) {
      ApplySettings(lesson.Steps[static_cast<std::size_t>(earlier)].Settings);
    }
    if (IsWindowAnswerRight(*step.Question).value_or(false)) {
      const std::string& read = step.Question->Read;
      const std::optional<double> now = SettingNow(read);
      return JsonReadError{step.QuestionLine,
                           "the window question is already right when its step opens (" +
                               Quoted(read) + " = " + NumberText(now.value_or(0)) +
                               "): its step's \"settings\" must move " + Quoted(read) +
                               " off the answer"};
    }
  }
  return std::nullopt;
}

void ExerciseWindow::StartLesson(const Exercise& exercise, const QString& progressKey) {
  delete lesson_;
  lesson_ = exercise.Lesson
                ? new LessonWindow(*this, *exercise.Lesson, exercise.Settings, progressKey)
                : nullptr;
  if (lesson_) ShowHelpOnF1(*lesson_, *this, [] { return QStringLiteral("Lessons"); });
}

namespace {

// The lesson window beside its exercise window, wholly on that window's screen (PlaceBeside); the
// exercise window moves aside where that makes room.
void PlaceLessonBeside(QWidget& exercise, LessonWindow& lesson) {
  // The frames' thickness is the window system's: known once a window is shown, and taken to be
  // the same for the lesson window as for this one until that is shown.
  const auto marginsOf = [](const QWidget& widget) {
    const QRect frame = widget.frameGeometry();
    const QRect inner = widget.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
  };
  const QMargins frame = lesson.isVisible() ? marginsOf(lesson) : marginsOf(exercise);
  const QSize thickness(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QScreen* shownOn = exercise.screen() ? exercise.screen() : QGuiApplication::primaryScreen();
  const QRect window = exercise.frameGeometry();
  const BesidePlacement placement =
      PlaceBeside(shownOn->availableGeometry(), window, lesson.size() + thickness,
                  lesson.minimumSizeHint().width() + thickness.width());
  if (placement.ExerciseFrameTopLeft != window.topLeft()) {
    exercise.move(placement.ExerciseFrameTopLeft);
  }
  lesson.resize(placement.LessonFrame.size() - thickness);
  lesson.move(placement.LessonFrame.topLeft());
}

}  // namespace

void ExerciseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placed and shown with this window's first showing only: a lesson window the student closed
  // stays closed.
  if (!lesson_ || lesson_->testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
  PlaceLessonBeside(*this, *lesson_);
  lesson_->show();
  // Placed again once both windows have their frames, and over its exercise window, which the
  // window system may stack after it as it shows.
  QTimer::singleShot(0, lesson_, [this] {
    PlaceLessonBeside(*this, *lesson_);
    lesson_->raise();
  });
}

}  // namespace trelvane
