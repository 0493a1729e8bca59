#include "shell/start_up.h"

#include "common/ui/guarded_application.h"
#include "shell/display_size.h"
#include "shell/launcher_window.h"

#include <QApplication>

#include <memory>

int RunTrelvane(int argc, char** argv) {
  // An exception escaping a handler is shown and the program goes on (GuardedApplication).
  std::unique_ptr<QApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    // The display size is read once, as the application object is created.
    ApplyKeptDisplaySize();
    application = std::make_unique<trelvane::GuardedApplication>(argc, argv);
  }
  QApplication::setApplicationName(QStringLiteral("Trelvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
  // The launcher alone decides when the program ends, open exercise windows or not.
  QApplication::setQuitOnLastWindowClosed(false);

  int exitCode = 0;
  {
    TMainForm launcher;
    launcher.show();
    exitCode = QApplication::exec();
  }  // frees the launcher and the exercise windows still open
  return exitCode;
}
