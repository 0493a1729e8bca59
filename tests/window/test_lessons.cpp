// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons through the windows: every bundled lesson walked from its first step to its last with
// the real controls, in a point and a comma locale. Each answer a lesson expects is set against
// the program's own values (exact, or the thresholds the grid's Pe makes best), a right answer
// gives "Correct" and a wrong one "Not yet" with the hint, a window question is never right as its
// step opens, and locked controls cannot be moved. "Finish" ends a lesson with its summary.
// Progress is kept when a lesson is opened again.
#include "common/core/lesson.h"
#include "common/core/snr_curve.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "common/window/lesson_window.h"
#include "lesson_test_support.h"
#include "project_one/core/antipodal_receiver.h"
#include "project_two/core/on_off_receiver.h"
#include "project_two/core/on_off_theory.h"
#include "shell/bundled_lessons.h"
#include "shell/exercise_opening.h"
#include "shell/launcher_window.h"
#include "shell/start_up.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace trelvane::testing {
namespace {

QString LessonFile(const char* name) { return BundledLessonFile(QString::fromLatin1(name)); }

SystemTheory TheoryOf(const ExerciseWindow& window, int project) {
  const SystemPoint point{window.Mean, window.Std, window.G1, window.P1, window.P2};
  if (project == 1) return AntipodalReceiver().Theory(point);
  return OnOffReceiver().Theory(point);
}

double ExactRow(const ExerciseWindow& window, int project, std::size_t row) {
  return TheoryOf(window, project).Rows.at(row).Exact.value();
}

// "Expected error ratio = <value>" after a "Simulate" of the window's settings, with every digit
// (as the label's tooltip and "Copy" give it: the label shows four).
double SimulatedExpectation(ExerciseWindow& window) {
  window.SimulationBtn->click();
  const QString text = ValueCopyText(*window.TabSheet3->LabelExpectedError);
  return StrToFloat(text.mid(text.indexOf('=') + 1).trimmed()).value();
}

// The exact Pe the Curves page draws at an SNR: the Simulation page's settings with the noise of
// that SNR.
// The Simulation page's settings as its controls hold them.
ReceiverSettings PageSettings(const ExerciseWindow& window) {
  const auto now = [&](const char* name) { return window.SettingNow(name).value(); };
  return {.PulseValue = static_cast<int>(now("PulseValue")),
          .MeanS = now("MeanS"),
          .StdS = now("StdS"),
          .G1S = now("G1S"),
          .SamplesPerPulse = static_cast<int>(now("SamplesPerPulse")),
          .P1S = now("P1S")};
}

double CurvePeAt(const ExerciseWindow& window, double snrDb) {
  ReceiverSettings settings = PageSettings(window);
  settings.StdS = DeviationAtSnr(settings.PulseValue, snrDb);
  return ExpectedOnOffErrorProbability(settings);
}

// Rows of the Theory table: Project #1 Max, Overlap, PQ, PA, PK, Pe; Project #2 Max, PE0, PE1, Pe.
constexpr std::size_t kOverlapRow = 1;
constexpr std::size_t kSendAgainRow = 2;
constexpr std::size_t kAntipodalPeRow = 5;
constexpr std::size_t kNoError0Row = 1;
constexpr std::size_t kNoError1Row = 2;
constexpr std::size_t kOnOffPeRow = 3;

// The program's value of what a step asks: a number question's value, a choice question's right
// choice (as an index), a window question's fixed answer. Keyed by file and step (from 0).
using ProgramValue = std::function<double(ExerciseWindow&)>;
const std::map<std::pair<std::string, int>, ProgramValue>& ProgramValues() {
  static const std::map<std::pair<std::string, int>, ProgramValue> values{
      {{"01-snr-and-densities.trelvane", 1},
       [](ExerciseWindow& w) { return ExactRow(w, 1, kAntipodalPeRow); }},
      {{"01-snr-and-densities.trelvane", 2},
       [](ExerciseWindow& w) {
         // The overlap now (s = 2) against the overlap at s = 1: "It grew" is choice 0.
         const double now = ExactRow(w, 1, kOverlapRow);
         const double before = AntipodalReceiver()
                                   .Theory({w.Mean, 1.0, w.G1, w.P1, w.P2})
                                   .Rows[kOverlapRow]
                                   .Exact.value();
         return now > before ? 0.0 : (now < before ? 1.0 : 2.0);
       }},
      {{"01-snr-and-densities.trelvane", 3},
       [](ExerciseWindow& w) { return ExactRow(w, 1, kAntipodalPeRow); }},
      {{"01-snr-and-densities.trelvane", 4},
       [](ExerciseWindow& w) {
         // The amplitude at which the exact Pe at s = Std equals that of A = 2, s = 1, by
         // bisection on the exact Pe, which falls as the amplitude grows.
         const AntipodalReceiver receiver;
         const auto pe = [&](double mean, double std) {
           return receiver.Theory({mean, std, w.G1, w.P1, w.P2})
               .Rows[kAntipodalPeRow]
               .Exact.value();
         };
         const double target = pe(2.0, 1.0);
         double low = 0.5;
         double high = 20.0;
         for (int i = 0; i < 60; ++i) {
           const double middle = 0.5 * (low + high);
           (pe(middle, w.Std) > target ? low : high) = middle;
         }
         return 0.5 * (low + high);
       }},
      {{"02-threshold-and-two-errors.trelvane", 1},
       [](ExerciseWindow& w) { return ExactRow(w, 2, kNoError0Row); }},
      {{"02-threshold-and-two-errors.trelvane", 2},
       [](ExerciseWindow& w) {
         // From G1 = 1 to the step's G1: which error grew ("PE0 Error", "PE1 Error", "Both").
         const SystemTheory before = OnOffReceiver().Theory({w.Mean, w.Std, 1.0, w.P1, w.P2});
         const SystemTheory now = TheoryOf(w, 2);
         const bool grew0 = *now.Rows[kNoError0Row].Exact > *before.Rows[kNoError0Row].Exact;
         const bool grew1 = *now.Rows[kNoError1Row].Exact > *before.Rows[kNoError1Row].Exact;
         return grew0 && grew1 ? 2.0 : (grew1 ? 1.0 : 0.0);
       }},
      {{"02-threshold-and-two-errors.trelvane", 4},
       [](ExerciseWindow& w) { return ExactRow(w, 2, kOnOffPeRow); }},
      {{"03-send-again-zone.trelvane", 1},
       [](ExerciseWindow& w) { return ExactRow(w, 1, kSendAgainRow); }},
      {{"03-send-again-zone.trelvane", 2},
       [](ExerciseWindow& w) { return ExactRow(w, 1, kAntipodalPeRow); }},
      {{"03-send-again-zone.trelvane", 3},
       [](ExerciseWindow& w) { return 1.0 + ExactRow(w, 1, kSendAgainRow); }},
      {{"04-priors-and-map.trelvane", 1},
       [](ExerciseWindow& w) {
         // "Up, towards A", "Down, towards 0", "It stays at A/2".
         const double best = w.ExactBestThreshold().value();
         return best > w.Mean / 2 ? 0.0 : (best < w.Mean / 2 ? 1.0 : 2.0);
       }},
      {{"04-priors-and-map.trelvane", 3},
       [](ExerciseWindow& w) { return w.ExactBestThreshold().value(); }},
      {{"05-grid-against-exact.trelvane", 1},
       [](ExerciseWindow& w) { return ExactRow(w, 1, kAntipodalPeRow); }},
      {{"05-grid-against-exact.trelvane", 2},
       [](ExerciseWindow& w) {
         // "The grid value", "The exact value", "They are equal".
         const TheoryRow pe = TheoryOf(w, 1).Rows[kAntipodalPeRow];
         return *pe.Grid > *pe.Exact ? 0.0 : (*pe.Grid < *pe.Exact ? 1.0 : 2.0);
       }},
      {{"05-grid-against-exact.trelvane", 3},
       [](ExerciseWindow& w) {
         const TheoryRow pe = TheoryOf(w, 1).Rows[kAntipodalPeRow];
         return *pe.Grid / *pe.Exact;
       }},
      {{"07-error-rate-curve.trelvane", 0},
       [](ExerciseWindow& w) {
         // What 20 dB more do to s: "divided by 10", "divided by 20", "divided by 100".
         const int amplitude = PageSettings(w).PulseValue;
         const double factor = DeviationAtSnr(amplitude, 0.0) / DeviationAtSnr(amplitude, 20.0);
         return std::abs(factor - 10) < 1e-9 ? 0.0 : (std::abs(factor - 20) < 1e-9 ? 1.0 : 2.0);
       }},
      {{"07-error-rate-curve.trelvane", 1}, [](ExerciseWindow& w) { return CurvePeAt(w, 12.0); }},
      {{"07-error-rate-curve.trelvane", 2},
       [](ExerciseWindow& w) {
         // "an ever larger factor", "the same factor", "an ever smaller factor".
         const double first = CurvePeAt(w, 12.0) / CurvePeAt(w, 14.0);
         const double second = CurvePeAt(w, 14.0) / CurvePeAt(w, 16.0);
         return second > first ? 0.0 : (second == first ? 1.0 : 2.0);
       }},
      {{"06-simulation-against-theory.trelvane", 0}, SimulatedExpectation},
      {{"06-simulation-against-theory.trelvane", 2}, SimulatedExpectation},
  };
  return values;
}

// Questions whose answer is a matter of definition, not of a value the program computes.
bool IsAboutDefinitions(const std::string& file, int step) {
  return file == "06-simulation-against-theory.trelvane" && (step == 1 || step == 3);
}

QString Verdict(const LessonWindow& lesson) { return VerdictText(lesson); }

// A setting's rule in the window: its step, so that a window answer is moved to a reachable value.
SettingRule RuleIn(const ExerciseWindow& window, const std::string& name) {
  for (const SettingRule& rule : window.Schema().Settings) {
    if (rule.Name == name) return rule;
  }
  ADD_FAILURE() << "no setting " << name;
  return {};
}

void CheckNumberQuestion(LessonWindow& lesson, const LessonQuestion& question, double value,
                         const QString& where) {
  const double allowed = question.Within.Relative
                             ? question.Within.Amount * std::abs(question.Answer)
                             : question.Within.Amount;
  // The program's value is accepted, and the lesson states it well inside its tolerance.
  EXPECT_TRUE(IsWithin(value, question.Answer, question.Within)) << where.toStdString();
  EXPECT_LE(std::abs(question.Answer - value), 0.1 * allowed) << where.toStdString();

  lesson.EditAnswer->setText(QStringLiteral("half"));
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), InvalidFloatMessage(QStringLiteral("half"))) << where.toStdString();
  lesson.EditAnswer->setText(FloatToStr(value + 10 * allowed + 0.5));
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Not yet") << where.toStdString();
  EXPECT_EQ(lesson.LabelHint->text().toStdString(), question.Hint) << where.toStdString();
  lesson.EditAnswer->setText(FloatToStr(value));
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Correct") << where.toStdString();
  EXPECT_TRUE(lesson.LabelHint->text().isEmpty());
}

void CheckChoiceQuestion(LessonWindow& lesson, const LessonQuestion& question,
                         std::optional<double> value, const QString& where) {
  if (value) {
    EXPECT_EQ(*value, question.RightChoice) << where.toStdString();
  }
  const int wrong = question.RightChoice == 0 ? 1 : 0;
  lesson.RadioChoices[static_cast<std::size_t>(wrong)]->click();
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Not yet") << where.toStdString();
  EXPECT_EQ(lesson.LabelHint->text().toStdString(), question.Hint);
  lesson.RadioChoices[static_cast<std::size_t>(question.RightChoice)]->click();
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Correct") << where.toStdString();
}

void CheckWindowQuestion(ExerciseWindow& window, LessonWindow& lesson,
                         const LessonQuestion& question, std::optional<double> value,
                         const QString& where) {
  ASSERT_FALSE(window.IsSettingLocked(question.Read)) << where.toStdString();
  // Never already right as the step opens.
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Not yet") << where.toStdString() << " as it opens";
  double target = question.Answer;
  if (question.Named == NamedAnswer::ExactBestThreshold) {
    target = window.ExactBestThreshold().value();
  } else if (question.Named == NamedAnswer::GridBestThreshold) {
    ASSERT_FALSE(window.GridBestThresholds().empty()) << where.toStdString();
    target = window.GridBestThresholds().front();
  }
  if (value) {
    EXPECT_NEAR(question.Answer, *value, 0.1 * question.Within.Amount) << where.toStdString();
  }
  const SettingRule rule = RuleIn(window, question.Read);
  const auto reachable = [&](double x) {
    return rule.Step > 0 ? rule.Minimum + std::round((x - rule.Minimum) / rule.Step) * rule.Step
                         : x;
  };
  window.ApplySettings({{question.Read, reachable(target + question.Within.Amount + 1.0)}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Not yet") << where.toStdString();
  // The nearest value the control can take must count as right, or the step cannot be done.
  window.ApplySettings({{question.Read, reachable(target)}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(Verdict(lesson), "Correct") << where.toStdString();
}

// Locked controls are greyed and a key press does not move them.
void CheckLocks(ExerciseWindow& window, const LessonStep& step, const QString& where) {
  for (const std::string& name : step.Locks) {
    EXPECT_TRUE(window.IsSettingLocked(name)) << name << " " << where.toStdString();
    const std::optional<double> before = window.SettingNow(name);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isEnabled() && widget->objectName().contains(QString::fromStdString(name))) {
        QTest::keyClick(widget, Qt::Key_Right);
        QTest::keyClick(widget, Qt::Key_Up);
      }
    }
    EXPECT_EQ(window.SettingNow(name), before) << name << " " << where.toStdString();
  }
}

class BundledLessons : public ::testing::TestWithParam<QLocale> {
 protected:
  ScopedLocale locale_{GetParam()};
  ScopedSeed seed_;
};

TEST_P(BundledLessons, EveryStepAndAnswerHoldsAgainstTheProgram) {
  const QStringList files = BundledLessonNames();
  ASSERT_GE(files.size(), 6);
  for (const QString& file : files) {
    // A fresh start, whatever an earlier case of this test left in the store.
    ForgetLessonProgress(BundledLessonFile(file));
    QString message;
    const std::unique_ptr<ExerciseWindow> window =
        OpenExerciseWindow(LessonFile(file.toLatin1().constData()), message);
    ASSERT_TRUE(window) << message.toStdString();
    ASSERT_NE(window->LessonShown(), nullptr) << file.toStdString();
    LessonWindow& lesson = *window->LessonShown();
    // The exercise window's caption names the lesson after the project.
    const QString named = QStringLiteral(" \u2013 ") + lesson.LabelTitle->text();
    EXPECT_TRUE(window->windowTitle() == QStringLiteral("Project #1") + named ||
                window->windowTitle() == QStringLiteral("Project #2") + named)
        << window->windowTitle().toStdString();
    ASSERT_EQ(lesson.StepShown(), 0);
    QFile source(LessonFile(file.toLatin1().constData()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const ExerciseSchema schema = window->Schema();
    const ExerciseReadResult exercise =
        ReadExercise(source.readAll().toStdString(), [&](int) { return &schema; });
    ASSERT_TRUE(exercise.Ok && exercise.Value.Lesson) << file.toStdString();
    const std::vector<LessonStep>& steps = exercise.Value.Lesson->Steps;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
      const QString where = file + QStringLiteral(" step %1").arg(i + 1);
      ASSERT_EQ(lesson.StepShown(), i) << where.toStdString();
      EXPECT_EQ(lesson.LabelStep->text(),
                QStringLiteral("Step %1 of %2").arg(i + 1).arg(steps.size()));
      CheckLocks(*window, steps[static_cast<std::size_t>(i)], where);
      const std::optional<LessonQuestion>& question = steps[static_cast<std::size_t>(i)].Question;
      if (question) {
        const auto found = ProgramValues().find({file.toStdString(), i});
        std::optional<double> value;
        if (found != ProgramValues().end()) value = found->second(*window);
        switch (question->Kind) {
          case QuestionKind::Number:
            ASSERT_TRUE(value) << "no program value for " << where.toStdString();
            CheckNumberQuestion(lesson, *question, *value, where);
            break;
          case QuestionKind::Choice:
            EXPECT_TRUE(value || IsAboutDefinitions(file.toStdString(), i)) << where.toStdString();
            CheckChoiceQuestion(lesson, *question, value, where);
            break;
          case QuestionKind::Window:
            EXPECT_TRUE(value || question->Named != NamedAnswer::None) << where.toStdString();
            CheckWindowQuestion(*window, lesson, *question, value, where);
            break;
        }
        if (!question->Solution.empty()) {
          lesson.ButtonSolution->click();
          EXPECT_EQ(lesson.LabelSolution->text().toStdString(), question->Solution);
        }
      }
      EXPECT_TRUE(lesson.ButtonNext->isEnabled());
      EXPECT_EQ(lesson.ButtonNext->text(),
                i + 1 < static_cast<int>(steps.size()) ? "Next" : "Finish");
      lesson.ButtonNext->click();
    }
    // "Finish" on the last step: the lesson's summary.
    EXPECT_TRUE(lesson.SummaryShown()) << file.toStdString();
    EXPECT_EQ(lesson.LabelStep->text(), "Lesson complete");
    lesson.close();
    for (const SettingRule& rule : window->Schema().Settings) {
      EXPECT_FALSE(window->IsSettingLocked(rule.Name)) << rule.Name << " after closing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, BundledLessons, PointAndCommaLocales(), LocaleName);

TEST(LessonProgressTest, ALessonOpenedAgainResumesWhereItWasLeft) {
  const QString file = LessonFile("04-priors-and-map.trelvane");
  ForgetLessonProgress(file);
  QString message;
  {
    const std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(file, message);
    ASSERT_TRUE(window) << message.toStdString();
    LessonWindow& lesson = *window->LessonShown();
    lesson.ButtonNext->click();
    lesson.RadioChoices[1]->click();
    lesson.ButtonCheck->click();
    lesson.ButtonNext->click();
    lesson.ButtonNext->click();
    lesson.EditAnswer->setText(QStringLiteral("7"));
    lesson.ButtonCheck->click();
    ASSERT_EQ(Verdict(lesson), "Not yet");
  }
  const std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(file, message);
  ASSERT_TRUE(window) << message.toStdString();
  LessonWindow& lesson = *window->LessonShown();
  EXPECT_EQ(lesson.StepShown(), 3);
  EXPECT_EQ(lesson.EditAnswer->text(), "7");
  EXPECT_EQ(Verdict(lesson), "Not yet");
  // Resuming applies every step's settings up to the one reached: P(1) = 0.1 of step 2.
  EXPECT_EQ(window->P1, 0.1);
  lesson.ButtonBack->click();
  lesson.ButtonBack->click();
  EXPECT_TRUE(lesson.RadioChoices[1]->isChecked());
  EXPECT_EQ(Verdict(lesson), "Not yet");
}

// `trelvane lesson.trelvane` opens the lesson: its exercise window with the lesson window beside.
TEST(LessonsMenuTest, ALessonNamedOnTheCommandLineOpensWithItsLessonWindow) {
  QStringList titles;
  QTimer::singleShot(0, [&titles] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == "LessonWindow" && widget->isVisible()) {
        titles.append(widget->windowTitle());
      }
    }
    QCoreApplication::exit(0);
  });
  QByteArray program("trelvane");
  QByteArray lesson = LessonFile("02-threshold-and-two-errors.trelvane").toLocal8Bit();
  char* argv[] = {program.data(), lesson.data(), nullptr};
  const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
  EXPECT_EQ(RunTrelvane(2, argv), 0);
  QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
  EXPECT_EQ(titles, QStringList{"Lesson: The threshold and the two kinds of error"});
}

// The launcher lists the lessons the build placed beside the program, by title, and opens one
// with its lesson window beside it.
TEST(LessonsMenuTest, ListsTheBundledLessonsByTitleAndOpensOne) {
  TMainForm launcher;
  const std::vector<BundledLesson> bundled =
      FindBundledLessons(QStringLiteral(TRELVANE_LESSONS_DIR));
  ASSERT_GE(bundled.size(), 6U);
  const QList<QAction*> entries = launcher.LessonsMenu->actions();
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(bundled.size()));
  for (std::size_t i = 0; i < bundled.size(); ++i) {
    EXPECT_EQ(entries[static_cast<qsizetype>(i)]->text(), bundled[i].Title);
  }
  EXPECT_EQ(bundled[0].Title, "What the SNR does to the two densities");
  entries.back()->trigger();
  ASSERT_EQ(launcher.TrackedWindowCount(), 1U);
  int lessonsShown = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "LessonWindow" && widget->isVisible()) ++lessonsShown;
  }
  EXPECT_EQ(lessonsShown, 1);
}

}  // namespace
}  // namespace trelvane::testing
