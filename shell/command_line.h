// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// `trelvane --curve FILE --csv OUT`: the curve of an exercise file's Curves page run without a
// window, written as the Curves chart's data; each option given replaces the file's value.
struct CurveCommand {
  struct SnrRange {
    double FromDb = 0;
    double ToDb = 0;
    double StepDb = 0;
  };
  QString ExerciseFile = {};
  QString CsvFile = {};
  std::optional<QString> Method = {};  // "plain" or "importance"
  std::optional<SnrRange> Snr = {};
  // The most pulses per point, a whole number from 1 on written as an exercise file may hold it
  // ("2000", "1e6", "1e+06"); its upper bound is the Curves page's, checked as the file's is.
  std::optional<double> Pulses = {};
  std::optional<std::uint64_t> Seed = {};
  std::optional<int> Threads = {};  // >= 1
};

// The program's command line: `trelvane [FILE...]` opens each exercise file in a window of its
// own; --help and --version print and end the program, as a command-line program is expected to.
struct CommandLine {
  QStringList ExerciseFiles;
  std::optional<CurveCommand> Curve;  // runs a curve instead of opening windows
  // Set when the program ends at once: its exit code, with Output for standard output (help,
  // version) or Error for standard error (an unknown option).
  std::optional<int> ExitCode;
  QString Output;
  QString Error;
};

// Reads the arguments as main receives them (argv[0] the program's name).
CommandLine ReadCommandLine(int argc, char** argv);
