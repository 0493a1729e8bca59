// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/chart_series.h"
#include "common/ui/message_box.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace trelvane::testing {

// How many of a series' points are drawn in each colour.
inline std::map<QRgb, int> CountByColour(const ChartSeries& series) {
  std::map<QRgb, int> counts;
  for (const ChartPoint& point : series.Points()) ++counts[point.Colour];
  return counts;
}

// Sets the default locale for the lifetime of the object; widgets built meanwhile take it.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) : previous_(QLocale()) {
    QLocale::setDefault(locale);
  }
  ~ScopedLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

inline QLocale PointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }
inline QLocale CommaLocale() { return QLocale(QLocale::German, QLocale::Germany); }

// What a message box does while no MessageRecorder is alive: it fails the running test at once,
// instead of blocking the suite on a dialog nobody answers. The window test main installs it.
inline void FailOnUnexpectedMessage(const QString& text) {
  ADD_FAILURE() << "unexpected message box: " << text.toStdString();
}

// Records every message box instead of showing it; afterwards a message fails the test again.
class MessageRecorder {
 public:
  MessageRecorder() {
    SetMessageRecorderForTesting([this](const QString& text) { messages_.append(text); });
  }
  ~MessageRecorder() { SetMessageRecorderForTesting(FailOnUnexpectedMessage); }
  const QStringList& Messages() const { return messages_; }

 private:
  QStringList messages_;
};

}  // namespace trelvane::testing
