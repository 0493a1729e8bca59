// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/start_up.h"

#include "common/ui/guarded_application.h"
#include "shell/command_line.h"
#include "shell/curve_command.h"
#include "shell/display_size.h"
#include "shell/launcher_window.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int RunTrelvane(int argc, char** argv) {
  // Help, the version and a wrong option need no window: answered before any is made.
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.ExitCode) {
    std::fputs(line.Output.toLocal8Bit().constData(), stdout);
    std::fputs(line.Error.toLocal8Bit().constData(), stderr);
    return *line.ExitCode;
  }
  // A curve run from the command line opens no window, so it needs no display either.
  if (line.Curve && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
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

  if (line.Curve) return trelvane::RunCurveCommand(*line.Curve, stderr);

  int exitCode = 0;
  {
    TMainForm launcher;
    launcher.show();
    for (const QString& file : line.ExerciseFiles) launcher.OpenExerciseFile(file);
    exitCode = QApplication::exec();
  }  // frees the launcher and the exercise windows still open
  return exitCode;
}
