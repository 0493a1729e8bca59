#include "shell/command_line.h"

#include <QCommandLineParser>

#ifndef TRELVANE_VERSION
#define TRELVANE_VERSION "unknown"
#endif

CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Trelvane: detecting rectangular pulses in Gaussian noise, a teaching tool."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("Exercise files (.trelvane) to open, each in a "
                                              "window of its own."),
                               QStringLiteral("[FILE...]"));

  CommandLine line;
  if (!parser.parse(arguments)) {
    line.ExitCode = 1;
    line.Error = parser.errorText() + QStringLiteral("\nTry 'trelvane --help'.\n");
    return line;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.ExitCode = 0;
    // The usage line names the program as it is installed: the parser would name whatever
    // started it, or nothing before the application object exists.
    const QString text = parser.helpText();
    line.Output = QStringLiteral("Usage: trelvane [options] [FILE...]") +
                  text.mid(text.indexOf(QLatin1Char('\n')));
    return line;
  }
  if (parser.isSet(version)) {
    line.ExitCode = 0;
    line.Output = QStringLiteral("Trelvane %1\n").arg(QStringLiteral(TRELVANE_VERSION));
    return line;
  }
  line.ExerciseFiles = parser.positionalArguments();
  return line;
}
