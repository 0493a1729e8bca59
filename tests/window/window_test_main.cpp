// Entry of the window tests: one application object for the whole run, the program's own (an
// exception escaping a handler is shown, not fatal), offscreen unless the environment asks for
// another platform, and a message box that no test expects failing that test instead of waiting
// for an answer.
#include "common/ui/guarded_application.h"
#include "common/ui/message_box.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  trelvane::GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trelvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
  trelvane::SetMessageRecorderForTesting(trelvane::testing::FailOnUnexpectedMessage);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
