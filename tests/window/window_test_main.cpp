// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry of the window tests: one application object for the whole run, the program's own (an
// exception escaping a handler is shown, not fatal), offscreen unless the environment asks for
// another platform, and a message box that no test expects failing that test instead of waiting
// for an answer, and a settings store of its own.
#include "common/ui/guarded_application.h"
#include "common/ui/message_box.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  trelvane::GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trelvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
  trelvane::SetMessageRecorderForTesting(trelvane::testing::FailOnUnexpectedMessage);
  // The user's options are kept in a settings store of this run's own, never the user's.
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
