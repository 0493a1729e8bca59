// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers of the Curves page tests: setting the page's options, a fixed run seed, and waiting for
// a run while the event loop goes on, as it does for a user.

#include "common/core/csv_writer.h"
#include "common/window/exercise_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

namespace trelvane::testing {

// The Curves page in front, as a click on its tab leaves it.
inline void ShowCurvesPage(ExerciseWindow& form) {
  form.PageControl1->setCurrentWidget(form.TabSheet4);
}

// The SNR range and the pulses per point, typed into the page.
inline void SetCurve(ExerciseWindow& form, const QString& from, const QString& to,
                     const QString& step, int pulses) {
  CurvesPage& page = *form.TabSheet4;
  page.EditFromDb->setText(from);
  page.EditToDb->setText(to);
  page.EditStepDb->setText(step);
  page.SpinEditPulses->SetValue(pulses);
}

// "Use this seed for every generation" checked with `seed` on the Theory page.
inline void UseSeed(ExerciseWindow& form, std::uint64_t seed) {
  form.TabSheet3->EditSeed->setText(QString::number(seed));
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
}

// Runs the event loop until `done` holds; false when it did not within the time limit (a
// minute, far beyond any run of these tests, also under the sanitizers).
inline bool RunEventLoopUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 60'000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

// Runs the event loop until the window's curve run has ended.
inline bool WaitForCurveRun(ExerciseWindow& form) {
  return RunEventLoopUntil([&] { return !form.CurveRunning(); });
}

// The rows of a table as CSV lines, the header first.
inline QStringList CsvLines(const CsvTable& table) {
  std::string header;
  for (std::size_t i = 0; i < table.Header.size(); ++i) {
    if (i > 0) header += ',';
    AppendCsvField(header, table.Header[i]);
  }
  QStringList lines{QString::fromStdString(header)};
  for (std::size_t row = 0; row < table.RowCount; ++row) {
    std::string line;
    CsvRow cells(line);
    table.FillRow(row, cells);
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

}  // namespace trelvane::testing
