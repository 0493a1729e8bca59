// Entry of the window tests: one QApplication for the whole run, offscreen unless the
// environment asks for another platform, and message boxes recorded instead of shown.
#include "common/ui/message_box.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trelvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
