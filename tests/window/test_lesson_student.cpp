// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every bundled lesson walked as a student who reads only the page each step's text and hint
// name, in a point and a comma locale: at a number question the student types what that page
// shows (read from its widget), or that value rounded to three significant digits, with either
// decimal separator or as a percentage, and hears "Correct"; where the question asks for the exact
// value, the grid's value of the same quantity is refused and the hint says where the exact one
// is. At a window question the student moves the control to the best value the page's own labels
// show ("Pe =" as G1 moves, the sweep's "Min Value", the Theory page's Exact column as Mean moves)
// and hears "Correct"; a value those labels show to be worse is refused.
#include "common/core/lesson.h"
#include "common/ui/locale_number.h"
#include "common/window/lesson_window.h"
#include "lesson_test_support.h"
#include "shell/exercise_opening.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace trelvane::testing {
namespace {

// A number as the student reads it off a label or a cell, with the program's own reading.
double ReadOff(const QString& text) {
  const NumberAnswer read =
      ReadNumberAnswer(text.toStdString(), QString(QLocale().decimalPoint()).toStdString());
  EXPECT_EQ(read.Read, NumberAnswer::Reading::Number) << text.toStdString();
  return read.Value;
}

// The text after "=" of a label such as "Pe = 0.0255396501883607".
QString ValueOfLabel(const QLabel& label) {
  const QString text = label.text();
  return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

// A cell of the Theory page's table, the page shown as a student opens it: the row named
// `quantity`, column 1 (Grid) or 2 (Exact).
QString TheoryCell(ExerciseWindow& window, const QString& quantity, int column) {
  window.PageControl1->setCurrentWidget(window.TabSheet3);
  const QTableWidget& table = *window.TabSheet3->TheoryTable;
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.item(row, 0)->text() == quantity) return table.item(row, column)->text();
  }
  ADD_FAILURE() << "no row " << quantity.toStdString() << " on the Theory page";
  return {};
}

constexpr int kGridColumn = 1;
constexpr int kExactColumn = 2;

// "Expected error ratio = ..." on the Theory page after "Simulate" on the Simulation page.
QString ExpectedRatioShown(ExerciseWindow& window) {
  window.PageControl1->setCurrentWidget(window.TabSheet2);
  window.SimulationBtn->click();
  window.PageControl1->setCurrentWidget(window.TabSheet3);
  return ValueOfLabel(*window.TabSheet3->LabelExpectedError);
}

// The System page's "Pe = ..." (its grid value).
QString SystemPeShown(ExerciseWindow& window) {
  const auto* label = window.findChild<QLabel*>(QStringLiteral("LabelPAllError"));
  EXPECT_NE(label, nullptr);
  return label ? ValueOfLabel(*label) : QString();
}

// What a student types at a number question: read off the page the hint names.
struct NumberReading {
  QStringList Where;  // what the hint must name
  std::function<QString(ExerciseWindow&)> Typed;
  // Where the exact value is asked: the grid's value of the same quantity, which is refused.
  std::function<QString(ExerciseWindow&)> Grid = nullptr;
};

NumberReading ExactCell(const QString& quantity) {
  return {.Where = {QStringLiteral("Exact column of the Theory page"),
                    QStringLiteral("row ") + quantity},
          .Typed = [quantity](ExerciseWindow& w) { return TheoryCell(w, quantity, kExactColumn); },
          .Grid = [quantity](ExerciseWindow& w) { return TheoryCell(w, quantity, kGridColumn); }};
}

NumberReading ExpectedRatio() {
  return {.Where = {QStringLiteral("Theory page's Expected error ratio")},
          .Typed = ExpectedRatioShown};
}

// How a student finds the answer of a window question on the page.
enum class WindowGoal {
  LowestSystemPe,  // G1 where the System page's Pe is lowest: "Pe =" and the sweep's Min Value
  ExactPeAsBefore  // Mean where the Theory page's exact Pe shows what an earlier step read
};

struct WindowWatch {
  QStringList Where;
  WindowGoal Goal = WindowGoal::LowestSystemPe;
  int EarlierStep = -1;  // ExactPeAsBefore: the step whose reading is matched
};

WindowWatch LowestSystemPe() {
  return {.Where = {QStringLiteral("\"Pe =\""), QStringLiteral("Min Value")},
          .Goal = WindowGoal::LowestSystemPe};
}

using StepKey = std::pair<QString, int>;

const std::map<StepKey, NumberReading>& NumberReadings() {
  static const std::map<StepKey, NumberReading> readings{
      {{"01-snr-and-densities.trelvane", 1}, ExactCell(QStringLiteral("Pe"))},
      {{"01-snr-and-densities.trelvane", 3}, ExactCell(QStringLiteral("Pe"))},
      {{"02-threshold-and-two-errors.trelvane", 1}, ExactCell(QStringLiteral("PE0 Error"))},
      {{"02-threshold-and-two-errors.trelvane", 4}, ExactCell(QStringLiteral("Pe"))},
      {{"03-send-again-zone.trelvane", 1}, ExactCell(QStringLiteral("PQ1 Error = PQ0 Error"))},
      {{"03-send-again-zone.trelvane", 2}, ExactCell(QStringLiteral("Pe"))},
      {{"03-send-again-zone.trelvane", 3},
       // 1 + the probability of a request.
       {.Where = {QStringLiteral("Exact column of the Theory page"),
                  QStringLiteral("row PQ1 Error = PQ0 Error")},
        .Typed =
            [](ExerciseWindow& w) {
              return FloatToStr(1 + ReadOff(TheoryCell(w, QStringLiteral("PQ1 Error = PQ0 Error"),
                                                       kExactColumn)));
            },
        .Grid =
            [](ExerciseWindow& w) {
              return FloatToStr(
                  1 + ReadOff(TheoryCell(w, QStringLiteral("PQ1 Error = PQ0 Error"), kGridColumn)));
            }}},
      {{"04-priors-and-map.trelvane", 3}, ExactCell(QStringLiteral("Best G1"))},
      {{"05-grid-against-exact.trelvane", 1}, ExactCell(QStringLiteral("Pe"))},
      {{"05-grid-against-exact.trelvane", 3},
       // The grid's Pe over the exact one.
       {.Where = {QStringLiteral("Grid column"), QStringLiteral("Exact column"),
                  QStringLiteral("row Pe"), QStringLiteral("Theory page")},
        .Typed =
            [](ExerciseWindow& w) {
              return FloatToStr(ReadOff(TheoryCell(w, QStringLiteral("Pe"), kGridColumn)) /
                                ReadOff(TheoryCell(w, QStringLiteral("Pe"), kExactColumn)));
            }}},
      {{"06-simulation-against-theory.trelvane", 0}, ExpectedRatio()},
      {{"06-simulation-against-theory.trelvane", 2}, ExpectedRatio()},
      {{"07-error-rate-curve.trelvane", 1}, ExpectedRatio()},
  };
  return readings;
}

const std::map<StepKey, WindowWatch>& WindowWatches() {
  static const std::map<StepKey, WindowWatch> watches{
      {{"01-snr-and-densities.trelvane", 4},
       {.Where = {QStringLiteral("Exact column of the Theory page"), QStringLiteral("row Pe")},
        .Goal = WindowGoal::ExactPeAsBefore,
        .EarlierStep = 1}},
      {{"02-threshold-and-two-errors.trelvane", 3}, LowestSystemPe()},
      {{"03-send-again-zone.trelvane", 4}, LowestSystemPe()},
      {{"04-priors-and-map.trelvane", 0}, LowestSystemPe()},
      {{"04-priors-and-map.trelvane", 2}, LowestSystemPe()},
  };
  return watches;
}

// The value rounded to three significant digits.
double ThreeDigits(double value) {
  if (value == 0) return 0;
  const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 2);
  return std::round(value / unit) * unit;
}

// The locale's decimal separator in `text` replaced by the other one of "." and ",".
QString WithOtherSeparator(QString text) {
  const QChar own = QLocale().decimalPoint().at(0);
  return text.replace(own, own == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
}

void ExpectHintNames(const LessonWindow& lesson, const QStringList& where, const QString& at) {
  for (const QString& place : where) {
    EXPECT_TRUE(lesson.LabelHint->text().contains(place))
        << at.toStdString() << ": the hint does not name " << place.toStdString() << ": "
        << lesson.LabelHint->text().toStdString();
  }
}

QString Answering(LessonWindow& lesson, const QString& text) {
  lesson.EditAnswer->setText(text);
  lesson.ButtonCheck->click();
  return VerdictText(lesson);
}

// A number question answered from the page; the value typed, as read.
double AnswerFromThePage(ExerciseWindow& window, LessonWindow& lesson,
                         const LessonQuestion& question, const NumberReading& reading,
                         const QString& at) {
  const QString shown = reading.Typed(window);
  const double value = ReadOff(shown);
  if (reading.Grid) {
    const QString grid = reading.Grid(window);
    EXPECT_EQ(Answering(lesson, grid), "Not yet")
        << at.toStdString() << ": the grid's " << grid.toStdString()
        << " taken where the exact value is asked";
    ExpectHintNames(lesson, reading.Where, at);
  } else {
    // The hint of a wrong answer names the place all the same.
    EXPECT_EQ(Answering(lesson, FloatToStr(2 * value + 1)), "Not yet") << at.toStdString();
    ExpectHintNames(lesson, reading.Where, at);
  }
  const QString rounded = FloatToStr(ThreeDigits(value));
  EXPECT_EQ(Answering(lesson, rounded), "Correct")
      << at.toStdString() << ": " << rounded.toStdString() << " for " << question.Answer;
  EXPECT_EQ(Answering(lesson, WithOtherSeparator(rounded)), "Correct")
      << at.toStdString() << ": " << WithOtherSeparator(rounded).toStdString();
  if (std::abs(value) < 1) {
    const QString percent = FloatToStr(ThreeDigits(value) * 100) + QStringLiteral(" %");
    EXPECT_EQ(Answering(lesson, percent), "Correct")
        << at.toStdString() << ": " << percent.toStdString();
  }
  EXPECT_EQ(Answering(lesson, shown), "Correct")
      << at.toStdString() << ": the page's " << shown.toStdString() << " for " << question.Answer;
  return value;
}

// G1 moved on the System page as a student does: to the threshold the sweep's Min Value names,
// and to the one of the lowest "Pe =" as the bar moves from 0 to 4.
void MoveG1ToTheLowestPe(ExerciseWindow& window, LessonWindow& lesson, const QString& at) {
  window.PageControl1->setCurrentWidget(window.TabSheet1);
  window.PeBtn->click();
  const QString minValue = window.LabelMinValue->text();
  const qsizetype open = minValue.indexOf(QLatin1Char('('));
  const qsizetype close = minValue.indexOf(QLatin1Char(')'));
  ASSERT_GT(open, 0) << minValue.toStdString();
  const double named = ReadOff(minValue.mid(open + 1, close - open - 1));
  window.ApplySettings({{"G1", named}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Correct")
      << at.toStdString() << ": G1 = " << named << " of " << minValue.toStdString();

  int best = 0;
  double lowest = 0;
  for (int tenth = 0; tenth <= 40; ++tenth) {
    window.ApplySettings({{"G1", tenth / 10.0}});
    const double pe = ReadOff(SystemPeShown(window));
    if (tenth == 0 || pe < lowest) {
      best = tenth;
      lowest = pe;
    }
  }
  for (const int tenth : {best - 1, best + 1, best}) {
    window.ApplySettings({{"G1", tenth / 10.0}});
    lesson.ButtonCheck->click();
    EXPECT_EQ(VerdictText(lesson), QString::fromLatin1(tenth == best ? "Correct" : "Not yet"))
        << at.toStdString() << ": G1 = " << tenth / 10.0 << ", the lowest Pe = at " << best / 10.0;
  }
}

// Mean moved on the System page until the Theory page's exact Pe shows `target` again; and
// until the System page's grid Pe shows what the grid read, which is refused.
void MoveMeanToTheExactPe(ExerciseWindow& window, LessonWindow& lesson, double target,
                          double gridTarget, const QStringList& where, const QString& at) {
  double nearest = 0;
  double nearestGrid = 0;
  double distance = 1;
  double gridDistance = 1;
  for (int hundredth = 200; hundredth <= 500; ++hundredth) {
    const double mean = hundredth / 100.0;
    window.ApplySettings({{"Mean", mean}});
    const double exact = ReadOff(TheoryCell(window, QStringLiteral("Pe"), kExactColumn));
    const double grid = ReadOff(SystemPeShown(window));
    if (std::abs(exact - target) < distance) {
      distance = std::abs(exact - target);
      nearest = mean;
    }
    if (std::abs(grid - gridTarget) < gridDistance) {
      gridDistance = std::abs(grid - gridTarget);
      nearestGrid = mean;
    }
  }
  window.ApplySettings({{"Mean", nearestGrid}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Not yet")
      << at.toStdString() << ": Mean = " << nearestGrid << ", where the grid's Pe is as before";
  ExpectHintNames(lesson, where, at);
  window.ApplySettings({{"Mean", nearest}});
  lesson.ButtonCheck->click();
  EXPECT_EQ(VerdictText(lesson), "Correct")
      << at.toStdString() << ": Mean = " << nearest << ", where the exact Pe is as before";
}

class LessonStudent : public ::testing::TestWithParam<QLocale> {
 protected:
  ScopedLocale locale_{GetParam()};
  ScopedSeed seed_;
};

TEST_P(LessonStudent, ReadingOnlyThePagesEachStepNamesAnswersEveryQuestion) {
  const QStringList files = BundledLessonNames();
  ASSERT_GE(files.size(), 7);
  for (const QString& file : files) {
    ForgetLessonProgress(BundledLessonFile(file));
    QString message;
    const std::unique_ptr<ExerciseWindow> window =
        OpenExerciseWindow(BundledLessonFile(file), message);
    ASSERT_TRUE(window) << message.toStdString();
    LessonWindow& lesson = *window->LessonShown();
    QFile source(BundledLessonFile(file));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const ExerciseSchema schema = window->Schema();
    const ExerciseReadResult exercise =
        ReadExercise(source.readAll().toStdString(), [&](int) { return &schema; });
    ASSERT_TRUE(exercise.Ok && exercise.Value.Lesson) << file.toStdString();
    const std::vector<LessonStep>& steps = exercise.Value.Lesson->Steps;
    std::map<int, double> read;      // what the student read at each number question
    std::map<int, double> gridRead;  // and the grid's value of the same
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
      const QString at = file + QStringLiteral(" step %1").arg(i + 1);
      ASSERT_EQ(lesson.StepShown(), i) << at.toStdString();
      const std::optional<LessonQuestion>& question = steps[static_cast<std::size_t>(i)].Question;
      if (question && question->Kind == QuestionKind::Number) {
        const auto reading = NumberReadings().find({file, i});
        ASSERT_NE(reading, NumberReadings().end())
            << at.toStdString() << ": which page shows the answer?";
        read[i] = AnswerFromThePage(*window, lesson, *question, reading->second, at);
        if (reading->second.Grid) gridRead[i] = ReadOff(reading->second.Grid(*window));
      } else if (question && question->Kind == QuestionKind::Window) {
        const auto watch = WindowWatches().find({file, i});
        ASSERT_NE(watch, WindowWatches().end())
            << at.toStdString() << ": which label shows the best value?";
        // Never right as the step opens; the hint of "Not yet" names where to look.
        lesson.ButtonCheck->click();
        EXPECT_EQ(VerdictText(lesson), "Not yet") << at.toStdString() << " as it opens";
        ExpectHintNames(lesson, watch->second.Where, at);
        if (watch->second.Goal == WindowGoal::LowestSystemPe) {
          MoveG1ToTheLowestPe(*window, lesson, at);
        } else {
          MoveMeanToTheExactPe(*window, lesson, read.at(watch->second.EarlierStep),
                               gridRead.at(watch->second.EarlierStep), watch->second.Where, at);
        }
      } else if (question) {
        lesson.RadioChoices[static_cast<std::size_t>(question->RightChoice)]->click();
        lesson.ButtonCheck->click();
        EXPECT_EQ(VerdictText(lesson), "Correct") << at.toStdString();
      }
      lesson.ButtonNext->click();
    }
    EXPECT_TRUE(lesson.SummaryShown()) << file.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LessonStudent, PointAndCommaLocales(), LocaleName);

}  // namespace
}  // namespace trelvane::testing
