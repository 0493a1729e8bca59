// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/lesson.h"
#include "common/ui/lesson_progress.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;

namespace trelvane {

class ExerciseWindow;

// Where a lesson window goes beside its exercise window: both frames, in the coordinates of the
// screen's available area.
struct BesidePlacement {
  QPoint ExerciseFrameTopLeft;  // where the exercise window's frame goes (moved to make room)
  QRect LessonFrame;            // the lesson window's frame
  bool Beside = false;          // false: no room beside it, the lesson window lies over it
};

// Places a lesson window of frame size `lessonFrame` (at least `minimumLessonWidth` wide) beside
// an exercise window's frame, wholly on the available area `screen`: on the right where the
// screen has room for it, else on the left; else the exercise window moves aside just enough to
// make room; else the lesson window narrows, down to its minimum width, to the room there is
// with the exercise window moved against the screen's other edge. Only where even that does not
// fit does the lesson window lie over the exercise window, against the screen's right edge. The
// lesson window is as tall as the exercise window's frame (or as `lessonFrame`, if taller) but
// never taller than the screen, level with the exercise window's top where the screen allows.
BesidePlacement PlaceBeside(const QRect& screen, const QRect& exerciseFrame, QSize lessonFrame,
                            int minimumLessonWidth);

// How a verdict is shown: its word, its icon (a check mark, or a cross) and its colour, never the
// colour alone, and the words a screen reader hears.
enum class Verdict { None, Right, NotYet, Problem };

// The window a lesson is read in, beside its exercise window: the step's text, "Step i of n",
// Back and Next, and the step's question with "Check" and "Show solution". Entering a step, by
// Next, Back or on opening, sets the exercise window as the lesson's start and every step up to
// this one set it, so that a step always shows what its text says, and locks the controls the
// step names; closing the lesson window unlocks them. The step reached, the answers given and how
// each question went are kept between openings of the lesson. On the last step "Next" becomes
// "Finish", which shows the lesson's summary (how many questions were right first time, right
// after a hint, and answered by the solution), to be saved or printed.
class LessonWindow : public QWidget {
 public:
  // A child window of `window`, which it never outlives. `start` is what the exercise sets before
  // the first step; the progress kept under `progressKey` is resumed.
  LessonWindow(ExerciseWindow& window, Lesson lesson, std::vector<Setting> start,
               QString progressKey);

  // The step shown, counted from 0.
  int StepShown() const { return progress_.Step; }
  // Whether the summary is shown instead of a step.
  bool SummaryShown() const;
  // The verdict shown.
  Verdict VerdictShown() const { return verdict_; }
  // The lesson's summary as the progress stands.
  LessonSummary Summary() const;
  const LessonProgress& Progress() const { return progress_; }

  // Back and Next ("Finish" on the last step, which shows the summary).
  void BackClick();
  void NextClick();
  // "Check": "Correct" with the solution's explanation, or "Not yet" with the step's hint.
  void CheckClick();
  // "Show solution": the step's worked solution.
  void SolutionClick();
  // "Save summary...": asks for a file and writes the summary as text, or as a PDF document for a
  // name ending in ".pdf"; false when nothing was written.
  bool SaveSummaryClick();
  // Writes the summary to `fileName` as SaveSummaryClick does; false, with the reason shown, when
  // the file could not be written.
  bool SaveSummary(const QString& fileName);
  // "Print...": the summary on a printer the user picks.
  void PrintSummaryClick();

  QLabel* LabelTitle = nullptr;
  QLabel* LabelStep = nullptr;              // "Step 2 of 7", or "Lesson complete"
  QLabel* LabelText = nullptr;              // the step's text
  QLabel* LabelQuestion = nullptr;          // the question's text
  QLineEdit* EditAnswer = nullptr;          // a number question's answer
  std::vector<QRadioButton*> RadioChoices;  // a choice question's choices
  QPushButton* ButtonCheck = nullptr;
  QPushButton* ButtonSolution = nullptr;
  QLabel* LabelVerdictIcon = nullptr;  // the verdict's icon
  QLabel* LabelVerdict = nullptr;      // "Correct", "Not yet", or why an answer cannot be read
  QLabel* LabelHint = nullptr;
  QLabel* LabelSolution = nullptr;
  QTextBrowser* TextSummary = nullptr;  // the summary, at the end
  QPushButton* ButtonSaveSummary = nullptr;
  QPushButton* ButtonPrintSummary = nullptr;
  QPushButton* ButtonBack = nullptr;
  QPushButton* ButtonNext = nullptr;  // "Next", or "Finish" on the last step

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  QWidget* BuildStepPage();
  QWidget* BuildSummaryPage();
  // Enters step `step`: the window set and locked for it, its text and its question shown, with
  // the verdict of a kept answer where it holds for the answer and the controls as they now are.
  void ShowStep(int step);
  void ShowSummary();
  // Shows a verdict: "Correct" with the solution, "Not yet" with the hint, a problem's message,
  // or none; `problem` is the message of a Problem.
  void ShowVerdict(Verdict verdict, const QString& problem = {});
  // The verdict's icon and colour, drawn for the window's palette and scale.
  void PaintVerdict();
  // The answer given to the shown step, as kept: the text typed or the choice's index.
  QString GivenAnswer() const;
  // Whether `answer` (as GivenAnswer gives it) is right; nothing, with `problem` set, when it
  // cannot be read.
  std::optional<bool> Judge(const LessonQuestion& question, const QString& answer,
                            QString& problem) const;
  const LessonQuestion* QuestionShown() const;
  void Keep();

  ExerciseWindow& window_;
  const Lesson lesson_;
  const std::vector<Setting> start_;
  const QString progressKey_;
  LessonProgress progress_;
  Verdict verdict_ = Verdict::None;
  QButtonGroup* choiceGroup_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* stepPage_ = nullptr;
  QWidget* summaryPage_ = nullptr;
};

}  // namespace trelvane
