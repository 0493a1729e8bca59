// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_line.h"

#include "common/core/exercise_settings.h"
#include "shell/about_text.h"

#include <QCommandLineParser>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A whole number written in digits alone, within [low, high].
template <typename Integer>
std::optional<Integer> WholeNumber(const QString& text, Integer low, Integer high) {
  // The std::string owns the characters that end and last point into, so it has to outlive the
  // parse.
  const std::string digits = text.toStdString();
  Integer value{};
  const char* end = digits.data() + digits.size();
  // std::from_chars skips no blanks and takes no plus sign, and it reports a number too big for
  // Integer as an error instead of wrapping it.
  const auto [last, ec] = std::from_chars(digits.data(), end, value);
  // The test last != end refuses trailing text: "12x" parses as 12 but stops at the x. The bounds
  // are inclusive.
  if (digits.empty() || ec != std::errc() || last != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// A number as a script writes it, with a point, whatever the user's locale.
std::optional<double> ScriptNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || text.trimmed() != text) return std::nullopt;
  return value;
}

// "FROM:TO:STEP" in dB; whether the range gives points is the Curves page's to say.
std::optional<CurveCommand::SnrRange> SnrRangeOf(const QString& text) {
  // split keeps empty parts, so "0::1" still gives three, and its empty middle one is then refused
  // by ScriptNumber. "0:12" gives two and stops at the size check.
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() != 3) return std::nullopt;
  const std::optional<double> from = ScriptNumber(parts[0]);
  const std::optional<double> to = ScriptNumber(parts[1]);
  const std::optional<double> step = ScriptNumber(parts[2]);
  if (!from || !to || !step) return std::nullopt;
  return CurveCommand::SnrRange{.FromDb = *from, .ToDb = *to, .StepDb = *step};
}

}  // namespace

// Works in stages, and the first that settles the matter returns: parse errors, help, version,
// plain file opening, then the checks of a curve command. ExitCode stays empty unless the program
// is to end at once, and Curve is filled only after every check has passed, so a refused command
// never carries a half-read curve.
CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  // argv[0] is kept because the parser takes the first entry as the program's name and skips it.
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
  const QCommandLineOption curve(
      QStringLiteral("curve"),
      QStringLiteral("Runs the curve of the exercise file's Curves page without a window and "
                     "writes its data to the file of --csv."),
      QStringLiteral("FILE"));
  const QCommandLineOption csv(QStringLiteral("csv"),
                               QStringLiteral("Where --curve writes the curve's data (CSV)."),
                               QStringLiteral("OUT"));
  const QCommandLineOption method(
      QStringLiteral("method"),
      QStringLiteral("The simulated points' method: plain or importance (sampling)."),
      QStringLiteral("METHOD"));
  const QCommandLineOption snr(QStringLiteral("snr"),
                               QStringLiteral("The curve's SNR range in dB, e.g. 0:12:1."),
                               QStringLiteral("FROM:TO:STEP"));
  const QCommandLineOption pulses(QStringLiteral("pulses"),
                                  QStringLiteral("The most pulses of each simulated point, "
                                                 "e.g. 2000 or 1e6."),
                                  QStringLiteral("N"));
  const QCommandLineOption seed(QStringLiteral("seed"),
                                QStringLiteral("The run's seed: the same seed, the same file."),
                                QStringLiteral("N"));
  const QCommandLineOption threads(QStringLiteral("threads"),
                                   QStringLiteral("Threads the run uses (default: one per core)."),
                                   QStringLiteral("N"));
  // The options given a value name need a value, so a bare "--csv" at the end already fails in
  // parse().
  parser.addOptions({curve, csv, method, snr, pulses, seed, threads});

  CommandLine line;
  // Captures line by reference and returns a copy of it, so a caller can refuse in one return
  // statement.
  const auto refuse = [&line](const QString& reason) {
    line.ExitCode = 1;
    line.Error = reason + QStringLiteral("\nTry 'trelvane --help'.\n");
    return line;
  };
  // parse() only reports, where process() would print and exit by itself; that is why help and
  // version are handled by hand below. An unknown option wins even over --help.
  if (!parser.parse(arguments)) return refuse(parser.errorText());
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
    line.Output = QStringLiteral("Trelvane %1\n").arg(trelvane::ProgramVersion());
    return line;
  }
  line.ExerciseFiles = parser.positionalArguments();
  if (!parser.isSet(curve)) {
    // The first option set in this list's order is the one named: "--seed 5 --csv out" is refused
    // for --csv.
    for (const QCommandLineOption& option : {csv, method, snr, pulses, seed, threads}) {
      if (parser.isSet(option)) {
        return refuse(QStringLiteral("--%1 goes with --curve.").arg(option.names().first()));
      }
    }
    return line;
  }
  if (!line.ExerciseFiles.isEmpty()) {
    return refuse(QStringLiteral("--curve runs one exercise file and opens no other."));
  }
  if (!parser.isSet(csv)) return refuse(QStringLiteral("--curve needs --csv OUT."));
  // For an option given more than once, value() returns the last one.
  CurveCommand command{.ExerciseFile = parser.value(curve), .CsvFile = parser.value(csv)};
  if (parser.isSet(method)) {
    command.Method = parser.value(method);
    if (command.Method != QStringLiteral("plain") &&
        command.Method != QStringLiteral("importance")) {
      return refuse(QStringLiteral("--method must be plain or importance."));
    }
  }
  if (parser.isSet(snr)) {
    command.Snr = SnrRangeOf(parser.value(snr));
    if (!command.Snr)
      return refuse(QStringLiteral("--snr must be FROM:TO:STEP in dB, e.g. 0:12:1."));
  }
  if (parser.isSet(pulses)) {
    // Every number an exercise file may hold for PulsesPerPoint, as "Save exercise" writes it
    // ("1e+06"); the Curves page's rule says the largest when the window is made.
    const std::optional<double> number =
        trelvane::ExerciseNumber(parser.value(pulses).toStdString());
    // The comparison with trunc refuses fractions: 2.5 truncates to 2 and differs, while 1e6
    // passes as 1000000.
    if (!number || *number < 1 || *number != std::trunc(*number)) {
      return refuse(
          QStringLiteral("--pulses must be a whole number from 1 on, "
                         "written as 2000, 1e6 or 1e+06."));
    }
    command.Pulses = *number;
  }
  if (parser.isSet(seed)) {
    // Read as an integer, not through a double, which could not hold every seed above 2^53
    // exactly. One more than the largest seed overflows in WholeNumber and is refused.
    command.Seed = WholeNumber(parser.value(seed), std::uint64_t{0},
                               std::numeric_limits<std::uint64_t>::max());
    if (!command.Seed) {
      return refuse(
          QStringLiteral("--seed must be a whole number from 0 to 18446744073709551615."));
    }
  }
  if (parser.isSet(threads)) {
    // Without the option Threads stays empty, which RunCurveCommand passes on as 0.
    command.Threads = WholeNumber(parser.value(threads), 1, 1024);
    if (!command.Threads) return refuse(QStringLiteral("--threads must be from 1 to 1024."));
  }
  line.Curve = std::move(command);
  return line;
}
