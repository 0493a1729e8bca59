// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/lesson_progress.h"

#include "common/ui/user_options.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStringList>

namespace trelvane {

namespace {

// Stores a student's progress through a lesson as settings entries, reads it back, and judges from
// it how each question went. The key digested from the lesson file names a group holding the step
// reached, a subgroup of answers and three sets of step numbers kept as text. Reading drops what
// does not fit the step count it is given, so that count must be the same lesson's. The summary
// asks OutcomeOf about every step, and the text is made from the summary; steps count from 0 in
// the data and from 1 in the text.
QString GroupOf(const QString& key) { return QStringLiteral("Lessons/") + key; }

// A set of steps kept as "2,5,7": the steps within 0..steps-1 of the text.
std::set<int> StepsOf(const QString& text, int steps) {
  std::set<int> read;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool isNumber = false;
    const int step = part.toInt(&isNumber);
    // Empty text splits into one empty part, which is no number, so it gives an empty set. With 5
    // steps, "2,x,9,2" gives just {2}.
    if (isNumber && step >= 0 && step < steps) read.insert(step);
  }
  return read;
}

QString TextOf(const std::set<int>& steps) {
  QStringList parts;
  for (const int step : steps) parts.push_back(QString::number(step));
  return parts.join(QLatin1Char(','));
}

QString OutcomeText(StepOutcome outcome) {
  switch (outcome) {
    case StepOutcome::RightFirstTime:
      return QStringLiteral("right first time");
    case StepOutcome::RightAfterHint:
      return QStringLiteral("right after a hint");
    case StepOutcome::SolutionShown:
      return QStringLiteral("solution shown");
    case StepOutcome::NotAnswered:
      return QStringLiteral("not answered");
    case StepOutcome::NoQuestion:
      break;
  }
  return {};
}

}  // namespace

QString LessonProgressKey(const QByteArray& lessonFile) {
  // The first 32 of the digest's 64 hex digits. Another hash or length would change every key, and
  // progress already kept would no longer be found.
  return QString::fromLatin1(
      QCryptographicHash::hash(lessonFile, QCryptographicHash::Sha256).toHex().left(32));
}

LessonProgress ReadLessonProgress(const QString& key, int steps) {
  QSettings store = OpenUserStore();
  store.beginGroup(GroupOf(key));
  LessonProgress progress;
  bool isNumber = false;
  const int step = store.value(QStringLiteral("Step")).toInt(&isNumber);
  // A missing or unreadable value leaves the step at its default of 0.
  if (isNumber && step >= 0 && step < steps) progress.Step = step;
  store.beginGroup(QStringLiteral("Answers"));
  for (const QString& name : store.childKeys()) {
    const int answered = name.toInt(&isNumber);
    if (isNumber && answered >= 0 && answered < steps) {
      progress.Answers[answered] = store.value(name).toString();
    }
  }
  // Back to the lesson's own group; the three sets lie beside the answers, not among them.
  store.endGroup();
  progress.Correct = StepsOf(store.value(QStringLiteral("Correct")).toString(), steps);
  progress.Hinted = StepsOf(store.value(QStringLiteral("Hinted")).toString(), steps);
  progress.SolutionsShown = StepsOf(store.value(QStringLiteral("Solutions")).toString(), steps);
  return progress;
}

bool KeepLessonProgress(const QString& key, const LessonProgress& progress) {
  QSettings store = OpenUserStore();
  // Setting values only overwrites, so answers kept earlier but absent from this progress would
  // otherwise remain. Done before the group is opened, because the name is relative to the current
  // group.
  store.remove(GroupOf(key));
  store.beginGroup(GroupOf(key));
  store.setValue(QStringLiteral("Step"), progress.Step);
  for (const auto& [step, answer] : progress.Answers) {
    store.setValue(QStringLiteral("Answers/") + QString::number(step), answer);
  }
  store.setValue(QStringLiteral("Correct"), TextOf(progress.Correct));
  store.setValue(QStringLiteral("Hinted"), TextOf(progress.Hinted));
  store.setValue(QStringLiteral("Solutions"), TextOf(progress.SolutionsShown));
  store.endGroup();
  // Writes the store now, so that the status below covers this write.
  store.sync();
  return store.status() == QSettings::NoError;
}

StepOutcome OutcomeOf(const Lesson& lesson, const LessonProgress& progress, int step) {
  // The range is checked first, as it guards the index into the steps.
  if (step < 0 || step >= static_cast<int>(lesson.Steps.size()) ||
      !lesson.Steps[static_cast<std::size_t>(step)].Question) {
    return StepOutcome::NoQuestion;
  }
  // Tested before the right answers: a step in both sets still counts as solution shown.
  if (progress.SolutionsShown.contains(step)) return StepOutcome::SolutionShown;
  if (!progress.Correct.contains(step)) return StepOutcome::NotAnswered;
  return progress.Hinted.contains(step) ? StepOutcome::RightAfterHint : StepOutcome::RightFirstTime;
}

LessonSummary SummariseLesson(const Lesson& lesson, const LessonProgress& progress) {
  LessonSummary summary;
  for (int step = 0; step < static_cast<int>(lesson.Steps.size()); ++step) {
    const StepOutcome outcome = OutcomeOf(lesson, progress, step);
    summary.Steps.push_back(outcome);
    // Each question falls into exactly one of the four counts below, so they add up to this one.
    if (outcome != StepOutcome::NoQuestion) ++summary.Questions;
    if (outcome == StepOutcome::RightFirstTime) ++summary.RightFirstTime;
    if (outcome == StepOutcome::RightAfterHint) ++summary.RightAfterHint;
    if (outcome == StepOutcome::SolutionShown) ++summary.SolutionShown;
    if (outcome == StepOutcome::NotAnswered) ++summary.NotAnswered;
  }
  return summary;
}

QString LessonSummaryText(const Lesson& lesson, const LessonSummary& summary) {
  QStringList lines{
      QStringLiteral("Lesson complete: ") + QString::fromStdString(lesson.Title),
      QString(),
      QStringLiteral("Questions: %1").arg(summary.Questions),
      QStringLiteral("Right first time: %1").arg(summary.RightFirstTime),
      QStringLiteral("Right after a hint: %1").arg(summary.RightAfterHint),
      QStringLiteral("Solution shown: %1").arg(summary.SolutionShown),
      QStringLiteral("Not answered: %1").arg(summary.NotAnswered),
      QString(),
  };
  for (std::size_t i = 0; i < summary.Steps.size(); ++i) {
    if (summary.Steps[i] == StepOutcome::NoQuestion) continue;
    lines.push_back(QStringLiteral("Step %1: %2").arg(i + 1).arg(OutcomeText(summary.Steps[i])));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace trelvane
