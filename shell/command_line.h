#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: `trelvane [FILE...]` opens each exercise file in a window of its
// own; --help and --version print and end the program, as a command-line program is expected to.
struct CommandLine {
  QStringList ExerciseFiles;
  // Set when the program ends at once: its exit code, with Output for standard output (help,
  // version) or Error for standard error (an unknown option).
  std::optional<int> ExitCode;
  QString Output;
  QString Error;
};

// Reads the arguments as main receives them (argv[0] the program's name).
CommandLine ReadCommandLine(int argc, char** argv);
