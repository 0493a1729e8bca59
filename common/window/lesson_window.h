// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/lesson.h"
#include "common/ui/lesson_progress.h"

#include <QString>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace trelvane {

class ExerciseWindow;

// The window a lesson is read in, beside its exercise window: the step's text, "Step i of n",
// Back and Next, and the step's question with "Check" and "Show solution". Entering a step, by
// Next, Back or on opening, sets the exercise window as the lesson's start and every step up to
// this one set it, so that a step always shows what its text says, and locks the controls the
// step names; closing the lesson window unlocks them. The step reached and the answers given are
// kept between openings of the lesson.
class LessonWindow : public QWidget {
 public:
  // A child window of `window`, which it never outlives. `start` is what the exercise sets before
  // the first step; the progress kept under `progressKey` is resumed.
  LessonWindow(ExerciseWindow& window, Lesson lesson, std::vector<Setting> start,
               QString progressKey);

  // The step shown, counted from 0.
  int StepShown() const { return progress_.Step; }

  // Back and Next.
  void BackClick();
  void NextClick();
  // "Check": "Correct", or "Not yet" with the step's hint.
  void CheckClick();
  // "Show solution": the step's worked solution.
  void SolutionClick();

  QLabel* LabelTitle = nullptr;
  QLabel* LabelStep = nullptr;              // "Step 2 of 7"
  QLabel* LabelText = nullptr;              // the step's text
  QLabel* LabelQuestion = nullptr;          // the question's text
  QLineEdit* EditAnswer = nullptr;          // a number question's answer
  std::vector<QRadioButton*> RadioChoices;  // a choice question's choices
  QPushButton* ButtonCheck = nullptr;
  QPushButton* ButtonSolution = nullptr;
  QLabel* LabelVerdict = nullptr;  // "Correct", "Not yet", or why an answer cannot be read
  QLabel* LabelHint = nullptr;
  QLabel* LabelSolution = nullptr;
  QPushButton* ButtonBack = nullptr;
  QPushButton* ButtonNext = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  // Enters step `step`: the window set and locked for it, its text and its question shown.
  void ShowStep(int step);
  // The question's verdict shown: right or not, with the hint when not.
  void ShowVerdict(bool right);
  // The answer given to the shown step, as kept: the text typed or the choice's index.
  QString GivenAnswer() const;
  // Whether `answer` (as GivenAnswer gives it) is right; nothing, with `problem` set, when it
  // cannot be read.
  std::optional<bool> Judge(const LessonQuestion& question, const QString& answer,
                            QString& problem) const;
  void Keep();

  ExerciseWindow& window_;
  const Lesson lesson_;
  const std::vector<Setting> start_;
  const QString progressKey_;
  LessonProgress progress_;
  QButtonGroup* choiceGroup_ = nullptr;
};

}  // namespace trelvane
