// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson window as a student meets it: verdicts shown by word, icon and colour and told to a
// screen reader, the solution explained after "Correct", typed numbers read with either decimal
// separator or a percent sign, a lesson whose window question starts out answered refused, kept
// progress showing only the verdicts that still hold, the summary at the end with its counts,
// saved as text or PDF, and the window placed beside its exercise window, wholly on the screen,
// at every display size.
#include "common/ui/file_dialog.h"
#include "common/ui/locale_number.h"
#include "common/window/lesson_window.h"
#include "lesson_test_support.h"
#include "shell/exercise_opening.h"
#include "tests/core/temp_folder.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

const QString kTwoErrors = QStringLiteral("02-threshold-and-two-errors.trelvane");

// A bundled lesson opened afresh: nothing kept of earlier openings.
std::unique_ptr<ExerciseWindow> OpenAfresh(const QString& name) {
  ForgetLessonProgress(BundledLessonFile(name));
  QString message;
  std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(BundledLessonFile(name), message);
  EXPECT_TRUE(window) << message.toStdString();
  EXPECT_TRUE(window && window->LessonShown());
  return window;
}

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
  return face;
}

QImage IconOf(const LessonWindow& lesson) { return lesson.LabelVerdictIcon->pixmap().toImage(); }

QColor VerdictColourOf(const LessonWindow& lesson) {
  return lesson.LabelVerdict->palette().color(QPalette::WindowText);
}

// "Correct" and "Not yet" each with their own icon and colour, the colour never alone; a screen
// reader hears the word as the verdict's name and the explanation, the solution or the hint, as
// its description. After "Correct" the solution explains the answer.
TEST(LessonVerdicts, ShowAWordAnIconAndAColourAndTellAScreenReader) {
  const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
  LessonWindow& lesson = *window->LessonShown();
  lesson.NextClick();  // step 2: "What is the exact PE0 Error at G1 = 1?"
  EXPECT_EQ(lesson.VerdictShown(), Verdict::None);
  EXPECT_TRUE(lesson.LabelVerdictIcon->isHidden());
  const QColor text = lesson.palette().color(QPalette::WindowText);

  lesson.EditAnswer->setText(QStringLiteral("0.5"));
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Not yet");
  EXPECT_EQ(lesson.VerdictShown(), Verdict::NotYet);
  EXPECT_FALSE(lesson.LabelVerdictIcon->isHidden());
  const QImage notYetIcon = IconOf(lesson);
  const QColor notYetColour = VerdictColourOf(lesson);
  EXPECT_FALSE(notYetIcon.isNull());
  EXPECT_NE(notYetColour, text);
  QAccessibleInterface* verdict = Accessible(lesson.LabelVerdict);
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(verdict->text(QAccessible::Name), "Not yet");
  EXPECT_TRUE(verdict->text(QAccessible::Description).startsWith("Not yet: your answer is not"));
  EXPECT_TRUE(verdict->text(QAccessible::Description).contains(lesson.LabelHint->text()));
  EXPECT_FALSE(lesson.LabelHint->text().isEmpty());
  EXPECT_TRUE(lesson.LabelSolution->text().isEmpty());

  lesson.EditAnswer->setText(FloatToStr(0.1587));
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Correct");
  EXPECT_EQ(lesson.VerdictShown(), Verdict::Right);
  const QImage rightIcon = IconOf(lesson);
  const QColor rightColour = VerdictColourOf(lesson);
  EXPECT_FALSE(rightIcon.isNull());
  EXPECT_NE(rightIcon, notYetIcon);  // a check mark against a cross, not a colour alone
  EXPECT_NE(rightColour, text);
  EXPECT_NE(rightColour, notYetColour);
  EXPECT_EQ(verdict->text(QAccessible::Name), "Correct");
  EXPECT_TRUE(verdict->text(QAccessible::Description).startsWith("Correct: your answer is right."));
  // The solution's explanation, shown and told.
  EXPECT_TRUE(lesson.LabelSolution->text().startsWith("PE0 Error = Q(1) = 0.1587"));
  EXPECT_TRUE(verdict->text(QAccessible::Description).contains(lesson.LabelSolution->text()));
  EXPECT_TRUE(lesson.LabelHint->text().isEmpty());

  // An answer that cannot be read is no verdict: its message, without an icon.
  lesson.EditAnswer->setText(QStringLiteral("half"));
  lesson.ButtonCheck->click();
  EXPECT_EQ(lesson.VerdictShown(), Verdict::Problem);
  EXPECT_EQ(VerdictText(lesson), InvalidFloatMessage(QStringLiteral("half")));
  EXPECT_EQ(verdict->text(QAccessible::Name), InvalidFloatMessage(QStringLiteral("half")));
  EXPECT_TRUE(lesson.LabelVerdictIcon->isHidden());
  EXPECT_EQ(VerdictColourOf(lesson), text);
}

// A number typed with the locale's separator or the other one, or as a percentage, in both
// locales; a text the other separator makes ambiguous is asked again, naming both readings.
TEST(LessonVerdicts, NumbersAreReadWithEitherSeparatorAndAPercentSign) {
  struct Case {
    QLocale Locale;
    const char* Typed;
    const char* Verdict;
  };
  const Case cases[] = {
      {PointLocale(), "0.1587", "Correct"},
      {PointLocale(), "0,1587", "Correct"},
      {PointLocale(), "0,159", "Correct"},
      {PointLocale(), "15.87 %", "Correct"},
      {PointLocale(), "16 %", "Correct"},
      {PointLocale(), "16%", "Correct"},
      {PointLocale(), "0,2", "Not yet"},
      {PointLocale(), "1,587", "'1,587' could be 1.587 or 1587: write it with a point, 1.587."},
      {PointLocale(), "0.1587 0", "'0.1587 0' is not a valid floating point value"},
      {CommaLocale(), "0,1587", "Correct"},
      {CommaLocale(), "0.1587", "Correct"},
      {CommaLocale(), "15,87 %", "Correct"},
      {CommaLocale(), "15.87 %", "Correct"},
      {CommaLocale(), "16 %", "Correct"},
      {CommaLocale(), "1.587", "'1.587' could be 1,587 or 1587: write it with a comma, 1,587."},
      {CommaLocale(), "1,587", "Not yet"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Locale.name().toStdString() + " " + each.Typed);
    const ScopedLocale locale(each.Locale);
    const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
    LessonWindow& lesson = *window->LessonShown();
    lesson.NextClick();
    lesson.EditAnswer->setText(QString::fromUtf8(each.Typed));
    lesson.ButtonCheck->click();
    EXPECT_EQ(VerdictText(lesson), QString::fromUtf8(each.Verdict));
  }
}

// A lesson file with one window question, written into `folder`.
QString WindowLesson(const TempFolder& folder, const char* name, int project, const char* settings,
                     const char* stepSettings, const char* answer, double tolerance) {
  const QString text =
      QStringLiteral(
          "{\n\"format\": \"trelvane-exercise\", \"version\": 1, \"project\": %1,\n"
          "\"page\": \"System\", \"settings\": %2,\n"
          "\"lesson\": {\"title\": \"T\", \"steps\": [\n"
          "{\"text\": \"Look.\"},\n"
          "{\"text\": \"Move.\", \"settings\": %3,\n"
          " \"question\": {\"kind\": \"window\", \"read\": \"G1\", \"answer\": %4, "
          "\"tolerance\": %5}}\n]}}\n")
          .arg(project)
          .arg(QString::fromLatin1(settings), QString::fromLatin1(stepSettings),
               QString::fromLatin1(answer))
          .arg(tolerance);
  QString path = QString::fromStdString((folder.Path() / name).string());
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  return path;
}

// A window question whose answer the program computes, right as its step opens, is refused with
// the question's line when the lesson opens; moved off the answer by its step, the lesson opens.
TEST(LessonOpening, AWindowQuestionAlreadyRightAsItsStepOpensIsRefused) {
  const TempFolder folder;
  struct Case {
    const char* Name;
    int Project;
    const char* Settings;
    const char* StepSettings;
    const char* Answer;
    double Tolerance;
    const char* Message;  // empty: the lesson opens
  };
  const Case cases[] = {
      {"grid.trelvane", 2, "{\"Mean\": 2, \"Std\": 1, \"G1\": 1}", "{}", "\"GridBestG1\"", 0.05,
       "Cannot open the exercise \"grid.trelvane\": Line 7: the window question is already "
       "right when its step opens (\"G1\" = 1): its step's \"settings\" must move \"G1\" off the "
       "answer"},
      {"exact.trelvane", 1, "{\"Mean\": 2, \"Std\": 1, \"G1\": 0}", "{\"G1\": 0.9}",
       "\"ExactBestG1\"", 0.06,
       "Cannot open the exercise \"exact.trelvane\": Line 7: the window question is already "
       "right when its step opens (\"G1\" = 0.9): its step's \"settings\" must move \"G1\" off "
       "the answer"},
      {"moved.trelvane", 2, "{\"Mean\": 2, \"Std\": 1, \"G1\": 1}", "{\"G1\": 2}", "\"GridBestG1\"",
       0.05, ""},
      {"fixed.trelvane", 1, "{\"G1\": 0}", "{\"G1\": 2}", "2.05", 0.1,
       "Cannot open the exercise \"fixed.trelvane\": Line 7: the window question is already "
       "right when its step opens (\"G1\" = 2): its step's \"settings\" must move \"G1\" off the "
       "answer"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    const QString path = WindowLesson(folder, each.Name, each.Project, each.Settings,
                                      each.StepSettings, each.Answer, each.Tolerance);
    QString message;
    const std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(path, message);
    EXPECT_EQ(message, QString::fromLatin1(each.Message));
    EXPECT_EQ(window != nullptr, *each.Message == '\0');
  }
}

// Progress kept between openings shows only the verdicts that hold: a number answered right is
// "Correct" again, a window question whose controls its step set back shows none (and "Not yet"
// on Check), until the controls stand right again.
TEST(LessonOpening, KeptProgressShowsOnlyTheVerdictsThatStillHold) {
  {
    const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
    LessonWindow& lesson = *window->LessonShown();
    lesson.NextClick();
    lesson.EditAnswer->setText(FloatToStr(0.1587));
    lesson.ButtonCheck->click();
    ASSERT_EQ(VerdictText(lesson), "Correct");
    lesson.NextClick();
    lesson.NextClick();  // step 4: G1 to the lowest Pe, from 1.5
    window->ApplySettings({{"G1", 1.0}});
    lesson.ButtonCheck->click();
    ASSERT_EQ(VerdictText(lesson), "Correct");
  }
  QString message;
  const std::unique_ptr<ExerciseWindow> window =
      OpenExerciseWindow(BundledLessonFile(kTwoErrors), message);
  ASSERT_TRUE(window) << message.toStdString();
  LessonWindow& lesson = *window->LessonShown();
  ASSERT_EQ(lesson.StepShown(), 3);
  EXPECT_EQ(window->SettingNow("G1"), 1.5);
  EXPECT_EQ(lesson.VerdictShown(), Verdict::None);
  EXPECT_TRUE(VerdictText(lesson).isEmpty());
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Not yet");
  window->ApplySettings({{"G1", 1.0}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Correct");
  lesson.BackClick();
  lesson.BackClick();
  EXPECT_EQ(lesson.StepShown(), 1);
  EXPECT_EQ(lesson.EditAnswer->text(), FloatToStr(0.1587));
  EXPECT_EQ(VerdictText(lesson), "Correct");
  // The record of how each went stays for the summary.
  EXPECT_EQ(lesson.Progress().Correct, (std::set<int>{1, 3}));
}

// The summary at the end counts each question once, by how it was first answered right: right
// first time, right after a "Not yet" and its hint, by the solution shown before, or not at all;
// it is saved as text or as a PDF document.
TEST(LessonSummaryTest, CountsHowEachQuestionWentAndIsSaved) {
  const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
  LessonWindow& lesson = *window->LessonShown();
  lesson.NextClick();  // step 2, right first time, then a wrong answer that changes nothing
  lesson.EditAnswer->setText(FloatToStr(0.1587));
  lesson.ButtonCheck->click();
  lesson.EditAnswer->setText(QStringLiteral("0.5"));
  lesson.ButtonCheck->click();
  lesson.NextClick();  // step 3, right after a hint
  lesson.RadioChoices[0]->click();
  lesson.ButtonCheck->click();
  lesson.RadioChoices[1]->click();
  lesson.ButtonCheck->click();
  lesson.NextClick();  // step 4, the solution shown first
  lesson.SolutionClick();
  window->ApplySettings({{"G1", 1.0}});
  lesson.ButtonCheck->click();
  ASSERT_EQ(VerdictText(lesson), "Correct");
  lesson.NextClick();  // step 5, not answered
  EXPECT_EQ(lesson.ButtonNext->text(), "Finish");
  EXPECT_FALSE(lesson.SummaryShown());
  lesson.ButtonNext->click();
  ASSERT_TRUE(lesson.SummaryShown());
  EXPECT_EQ(lesson.LabelStep->text(), "Lesson complete");
  EXPECT_FALSE(lesson.ButtonNext->isEnabled());
  const LessonSummary expected{
      .Questions = 4,
      .RightFirstTime = 1,
      .RightAfterHint = 1,
      .SolutionShown = 1,
      .NotAnswered = 1,
      .Steps = {StepOutcome::NoQuestion, StepOutcome::RightFirstTime, StepOutcome::RightAfterHint,
                StepOutcome::SolutionShown, StepOutcome::NotAnswered}};
  EXPECT_EQ(lesson.Summary(), expected);
  const QString text = lesson.TextSummary->toPlainText();
  for (const char* line :
       {"Lesson complete: The threshold and the two kinds of error", "Questions: 4",
        "Right first time: 1", "Right after a hint: 1", "Solution shown: 1", "Not answered: 1",
        "Step 2: right first time", "Step 3: right after a hint", "Step 4: solution shown",
        "Step 5: not answered"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
  }

  const TempFolder folder;
  QString textFile = QString::fromStdString((folder.Path() / "summary.txt").string());
  const QString pdfFile = QString::fromStdString((folder.Path() / "summary.pdf").string());
  QString suggested;
  SetSaveFileNameAnswerForTesting([&](const QString&, const QString&, const QString& suggestion) {
    suggested = suggestion;
    return textFile;
  });
  lesson.ButtonSaveSummary->click();
  SetSaveFileNameAnswerForTesting(nullptr);
  EXPECT_TRUE(suggested.endsWith(".txt")) << suggested.toStdString();
  EXPECT_FALSE(suggested.contains(' ')) << suggested.toStdString();
  QFile saved(textFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(saved.readAll()), text);
  ASSERT_TRUE(lesson.SaveSummary(pdfFile));
  QFile pdf(pdfFile);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));

  // Back to the last step, whose record the summary kept.
  lesson.ButtonBack->click();
  EXPECT_FALSE(lesson.SummaryShown());
  EXPECT_EQ(lesson.StepShown(), 4);
}

// A screen of the given size in logical pixels: a 1920 x 1080 display at a scale factor.
QRect ScreenAt(double factor) {
  return {0, 0, static_cast<int>(std::lround(1920 / factor)),
          static_cast<int>(std::lround(1080 / factor))};
}

// The exercise window's frame centred on the screen, as SetUpExerciseWindow places it.
QRect CentredFrame(const QRect& screen, QSize frame) {
  return {screen.left() + (screen.width() - frame.width()) / 2,
          screen.top() + (screen.height() - frame.height()) / 2, frame.width(), frame.height()};
}

// Placed beside, at each display size of a 1920 x 1080 screen: wholly on the screen, apart from
// the exercise window where the screen is wide enough for both; and wholly on a screen too small
// for both side by side.
TEST(LessonPlacement, BesideTheExerciseWindowWhollyOnTheScreenAtEveryDisplaySize) {
  const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
  const LessonWindow& lesson = *window->LessonShown();
  const QMargins frame(1, 28, 1, 1);
  const QSize exercise = window->size().grownBy(frame);
  const QSize wanted = lesson.size().grownBy(frame);
  const int least = lesson.minimumSizeHint().width() + frame.left() + frame.right();
  struct Case {
    QRect Screen;
    bool Beside;
  };
  const Case cases[] = {
      {ScreenAt(1), true},
      {ScreenAt(1.25), true},
      {ScreenAt(1.5), true},
      {ScreenAt(1.75), true},
      {ScreenAt(2), true},
      {QRect(0, 0, 800, 600), false},
      {QRect(1920, 0, 1280, 1024), true},
  };
  for (const Case& each : cases) {
    for (const QRect& start :
         {CentredFrame(each.Screen, exercise), QRect(each.Screen.topLeft(), exercise),
          QRect(each.Screen.bottomRight() - QPoint(exercise.width() - 1, exercise.height() - 1),
                exercise)}) {
      SCOPED_TRACE(::testing::Message()
                   << each.Screen.width() << " x " << each.Screen.height() << " at "
                   << each.Screen.x() << ", exercise at " << start.x() << ", " << start.y());
      const BesidePlacement placement = PlaceBeside(each.Screen, start, wanted, least);
      const QRect moved(placement.ExerciseFrameTopLeft, exercise);
      EXPECT_TRUE(each.Screen.contains(placement.LessonFrame)) << "off the screen";
      EXPECT_GE(placement.LessonFrame.width(), std::min(least, each.Screen.width()));
      EXPECT_EQ(placement.Beside, each.Beside);
      if (each.Beside) {
        EXPECT_FALSE(placement.LessonFrame.intersects(moved)) << "over the exercise window";
        EXPECT_EQ(placement.LessonFrame.top(),
                  std::clamp(moved.top(), each.Screen.top(),
                             each.Screen.bottom() + 1 - placement.LessonFrame.height()));
        // The exercise window moves only sideways, and only where it must.
        EXPECT_EQ(moved.top(), start.top());
        if (each.Screen.right() - start.right() >= wanted.width() ||
            start.left() - each.Screen.left() >= wanted.width()) {
          EXPECT_EQ(moved, start);
        }
      }
    }
  }
}

// The lesson window as the exercise window shows it, on the screen the test runs with (the
// offscreen platform's, or a 1920 x 1080 one at each display size: see tests/CMakeLists.txt).
TEST(LessonPlacement, TheShownLessonWindowLiesWhollyOnTheExerciseWindowsScreenBesideIt) {
  const std::unique_ptr<ExerciseWindow> window = OpenAfresh(kTwoErrors);
  LessonWindow& lesson = *window->LessonShown();
  window->show();
  QApplication::processEvents();
  ASSERT_TRUE(lesson.isVisible());
  const QRect screen = window->screen()->availableGeometry();
  const QRect exercise = window->frameGeometry();
  const QRect placed = lesson.frameGeometry();
  SCOPED_TRACE(::testing::Message()
               << "screen " << screen.width() << " x " << screen.height() << ", exercise "
               << exercise.width() << " x " << exercise.height() << " at " << exercise.x()
               << ", lesson " << placed.width() << " x " << placed.height() << " at " << placed.x()
               << ", " << placed.y());
  EXPECT_TRUE(screen.contains(placed));
  EXPECT_EQ(lesson.screen(), window->screen());
  const int frame = placed.width() - lesson.width();
  if (screen.width() >= exercise.width() + lesson.minimumSizeHint().width() + frame) {
    EXPECT_FALSE(placed.intersects(exercise));
  }
  window->close();
}

}  // namespace
}  // namespace trelvane::testing
