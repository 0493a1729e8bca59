// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/lesson_progress.h"

#include "common/ui/user_options.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStringList>

namespace trelvane {

namespace {

QString GroupOf(const QString& key) { return QStringLiteral("Lessons/") + key; }

}  // namespace

QString LessonProgressKey(const QByteArray& lessonFile) {
  return QString::fromLatin1(
      QCryptographicHash::hash(lessonFile, QCryptographicHash::Sha256).toHex().left(32));
}

LessonProgress ReadLessonProgress(const QString& key, int steps) {
  QSettings store = OpenUserStore();
  store.beginGroup(GroupOf(key));
  LessonProgress progress;
  bool isNumber = false;
  const int step = store.value(QStringLiteral("Step")).toInt(&isNumber);
  if (isNumber && step >= 0 && step < steps) progress.Step = step;
  store.beginGroup(QStringLiteral("Answers"));
  for (const QString& name : store.childKeys()) {
    const int answered = name.toInt(&isNumber);
    if (isNumber && answered >= 0 && answered < steps) {
      progress.Answers[answered] = store.value(name).toString();
    }
  }
  store.endGroup();
  for (const QString& text :
       store.value(QStringLiteral("Correct")).toString().split(QLatin1Char(','))) {
    const int right = text.toInt(&isNumber);
    if (isNumber && right >= 0 && right < steps) progress.Correct.insert(right);
  }
  return progress;
}

bool KeepLessonProgress(const QString& key, const LessonProgress& progress) {
  QSettings store = OpenUserStore();
  store.remove(GroupOf(key));
  store.beginGroup(GroupOf(key));
  store.setValue(QStringLiteral("Step"), progress.Step);
  for (const auto& [step, answer] : progress.Answers) {
    store.setValue(QStringLiteral("Answers/") + QString::number(step), answer);
  }
  QStringList correct;
  for (const int step : progress.Correct) correct.push_back(QString::number(step));
  store.setValue(QStringLiteral("Correct"), correct.join(QLatin1Char(',')));
  store.endGroup();
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace trelvane
