// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `trelvane --curve FILE --csv OUT`: the curve of an exercise file run without a window, its data
// written as the Curves chart writes it, the same file for the same seed, and every failure told
// with a non-zero status and no file left behind.
#include "export_test_support.h"
#include "shell/curve_command.h"
#include "shell/start_up.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using testing::CsvNumber;
using testing::ReadAll;
using testing::ReadCsv;
using testing::TempFolder;
using testing::WriteText;

// What a command wrote to its messages.
struct CommandOutcome {
  int Status = 0;
  std::string Messages;
};

CommandOutcome RunCommand(const CurveCommand& command) {
  std::FILE* messages = std::tmpfile();
  CommandOutcome outcome{RunCurveCommand(command, messages), {}};
  std::rewind(messages);
  for (int c = std::fgetc(messages); c != EOF; c = std::fgetc(messages)) {
    outcome.Messages.push_back(static_cast<char>(c));
  }
  std::fclose(messages);
  return outcome;
}

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// An exercise of each project on the Curves page: Project #1 with its send-again zone, Project #2
// with a prior other than a half, both with a noise mean and averaging, and a seed of their own.
const char* const kExercises[] = {
    R"({"format": "trelvane-exercise", "version": 1, "project": 1, "page": "Curves",
        "settings": {"PulseValue": 2, "MeanS": 0.1, "G1S": 0.4, "SamplesPerPulse": 2,
                     "FromDb": 0, "ToDb": 6, "StepDb": 2, "PulsesPerPoint": 40000,
                     "Seed": "11", "UseSeed": true}})",
    R"({"format": "trelvane-exercise", "version": 1, "project": 2, "page": "Curves",
        "settings": {"PulseValue": 2, "MeanS": -0.1, "G1S": 1, "SamplesPerPulse": 3, "P1S": 0.3,
                     "FromDb": 0, "ToDb": 6, "StepDb": 2, "PulsesPerPoint": 40000,
                     "Seed": "12", "UseSeed": true}})"};

// The columns of a curve CSV by name.
std::map<std::string, std::vector<double>> Columns(const std::filesystem::path& file) {
  const std::vector<std::vector<std::string>> rows = ReadCsv(file);
  std::map<std::string, std::vector<double>> columns;
  if (rows.empty()) return columns;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (const std::optional<double> value = CsvNumber(rows[row][column])) {
        columns[rows[0][column]].push_back(*value);
      }
    }
  }
  return columns;
}

TEST(CurveCommandTest, WritesTheCurveWithPointsWithinTheirIntervalsOfTheExactCurve) {
  TempFolder folder;
  for (const char* exercise : kExercises) {
    const std::filesystem::path file = folder.Path() / "curve.trelvane";
    WriteText(file, exercise);
    const std::filesystem::path csv = folder.Path() / "curve.csv";
    const CommandOutcome outcome =
        RunCommand({.ExerciseFile = Q(file), .CsvFile = Q(csv), .Threads = 2});
    ASSERT_EQ(outcome.Status, 0) << outcome.Messages;
    EXPECT_NE(outcome.Messages.find("4 points simulated"), std::string::npos) << outcome.Messages;

    const std::map<std::string, std::vector<double>> columns = Columns(csv);
    const std::vector<double>& exactX = columns.at("Exact Pe x");
    const std::vector<double>& exactY = columns.at("Exact Pe y");
    const std::vector<double>& x = columns.at("Simulated SNR (dB)");
    const std::vector<double>& low = columns.at("Simulated Pe low");
    const std::vector<double>& high = columns.at("Simulated Pe high");
    ASSERT_EQ(x, (std::vector<double>{0, 2, 4, 6}));
    ASSERT_EQ(exactX, x);
    // Each 95 % interval widened twofold about its estimate (a 99.99 % interval, near enough) holds
    // the exact value: a test of eight points that may miss one by chance at 95 % would not say
    // much more.
    const std::vector<double>& estimate = columns.at("Simulated Pe");
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_LE(estimate[i] - 2 * (estimate[i] - low[i]), exactY[i]) << exercise << x[i] << " dB";
      EXPECT_GE(estimate[i] + 2 * (high[i] - estimate[i]), exactY[i]) << exercise << x[i] << " dB";
    }
    EXPECT_EQ(columns.at("Simulated pulses"), std::vector<double>(4, 40000));
  }
}

// The command's options replace the file's values, and the same seed writes the same bytes
// whatever the threads; another seed, other points.
TEST(CurveCommandTest, OptionsOverTheFileAndTheSameSeedGivesTheSameFile) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "curve.trelvane";
  WriteText(file, kExercises[1]);
  const auto run = [&](const char* name, std::uint64_t seed, int threads) {
    const std::filesystem::path csv = folder.Path() / name;
    const CommandOutcome outcome = RunCommand({.ExerciseFile = Q(file),
                                               .CsvFile = Q(csv),
                                               .Snr = CurveCommand::SnrRange{1, 3, 1},
                                               .Pulses = 5000,
                                               .Seed = seed,
                                               .Threads = threads});
    EXPECT_EQ(outcome.Status, 0) << outcome.Messages;
    EXPECT_NE(outcome.Messages.find("Seed of the last run = " + std::to_string(seed)),
              std::string::npos)
        << outcome.Messages;
    return ReadAll(csv);
  };
  const std::string one = run("one.csv", 99, 1);
  EXPECT_EQ(run("two.csv", 99, 2), one);
  EXPECT_NE(run("three.csv", 100, 2), one);
  const std::map<std::string, std::vector<double>> columns = Columns(folder.Path() / "one.csv");
  EXPECT_EQ(columns.at("Simulated SNR (dB)"), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(columns.at("Simulated pulses"), std::vector<double>(3, 5000));
}

// --method importance reaches error rates far below what the file's plain points could, each
// point within its interval of the exact curve; --method plain takes the file's plain run back.
TEST(CurveCommandTest, TheMethodOptionChoosesImportanceSampling) {
  TempFolder folder;
  for (const char* exercise : kExercises) {
    const std::filesystem::path file = folder.Path() / "curve.trelvane";
    WriteText(file, exercise);
    const std::filesystem::path csv = folder.Path() / "curve.csv";
    const CommandOutcome outcome = RunCommand({.ExerciseFile = Q(file),
                                               .CsvFile = Q(csv),
                                               .Method = QStringLiteral("importance"),
                                               .Snr = CurveCommand::SnrRange{10, 24, 7}});
    ASSERT_EQ(outcome.Status, 0) << outcome.Messages;
    EXPECT_NE(outcome.Messages.find("(plain Monte-Carlo: "), std::string::npos) << outcome.Messages;
    const std::vector<std::vector<std::string>> rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].back(), "Simulated method");
    const std::map<std::string, std::vector<double>> columns = Columns(csv);
    const std::vector<double>& exact = columns.at("Exact Pe y");
    const std::vector<double>& estimate = columns.at("Simulated Pe");
    const std::vector<double>& low = columns.at("Simulated Pe low");
    const std::vector<double>& high = columns.at("Simulated Pe high");
    EXPECT_LT(exact.back(), 1e-9);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(rows[i + 1].back(), "importance");
      EXPECT_LE(estimate[i] - 2 * (estimate[i] - low[i]), exact[i]) << exercise << i;
      EXPECT_GE(estimate[i] + 2 * (high[i] - estimate[i]), exact[i]) << exercise << i;
    }
  }
}

TEST(CurveCommandTest, FailuresAreToldWithAStatusAndLeaveNoFile) {
  TempFolder folder;
  const std::filesystem::path good = folder.Path() / "good.trelvane";
  WriteText(good, kExercises[0]);
  const std::filesystem::path broken = folder.Path() / "broken.trelvane";
  WriteText(broken, R"({"format": "trelvane-exercise", "version": 1, "project": 3})");
  const std::filesystem::path wrongValue = folder.Path() / "wrong.trelvane";
  WriteText(wrongValue,
            R"({"format": "trelvane-exercise", "version": 1, "project": 1,
                "settings": {"FromDb": 10, "ToDb": 0, "StepDb": 1}})");
  const std::filesystem::path csv = folder.Path() / "out.csv";
  struct Case {
    CurveCommand Command;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {{.ExerciseFile = Q(folder.Path() / "missing.trelvane"), .CsvFile = Q(csv)},
       "Cannot open the exercise \"missing.trelvane\""},
      {{.ExerciseFile = Q(broken), .CsvFile = Q(csv)}, "Cannot open the exercise \"broken"},
      {{.ExerciseFile = Q(wrongValue), .CsvFile = Q(csv)}, "\"To (dB)\""},
      {{.ExerciseFile = Q(good), .CsvFile = Q(csv), .Pulses = 0},
       "\"PulsesPerPoint\" must be a whole number from"},
      {{.ExerciseFile = Q(good), .CsvFile = Q(csv), .Snr = CurveCommand::SnrRange{0, 4, 0}},
       "The SNR step must be above 0 dB"},
      {{.ExerciseFile = Q(good), .CsvFile = Q(csv), .Pulses = 1'000'000'001},
       "\"PulsesPerPoint\" must be a whole number from"},
      // A whole number beyond any int, as --pulses may now give: the page's rule says no.
      {{.ExerciseFile = Q(good), .CsvFile = Q(csv), .Pulses = 1e20},
       "Cannot run the curve: \"PulsesPerPoint\" must be a whole number from 1 to 1000000000."},
      {{.ExerciseFile = Q(good), .CsvFile = Q(folder.Path() / "no such folder" / "out.csv")},
       "no such folder"},
      {{.ExerciseFile = Q(good), .CsvFile = Q(folder.Path())}, folder.Path().filename().string()},
  };
  for (const Case& c : cases) {
    const CommandOutcome outcome = RunCommand(c.Command);
    EXPECT_EQ(outcome.Status, 1) << c.Message;
    EXPECT_NE(outcome.Messages.find(c.Message), std::string::npos)
        << "expected \"" << c.Message << "\" in:\n"
        << outcome.Messages;
  }
  // Nothing written: only the three exercise files are there.
  EXPECT_EQ(testing::Entries(folder.Path()),
            (std::set<std::string>{"broken.trelvane", "good.trelvane", "wrong.trelvane"}));
}

// Through the program's entry: the status of the run is the program's.
TEST(CurveCommandTest, TheProgramEndsWithTheCommandsStatus) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "curve.trelvane";
  WriteText(file, kExercises[1]);
  const std::filesystem::path csv = folder.Path() / "curve.csv";
  const auto run = [&csv](const std::filesystem::path& exercise) {
    std::vector<std::string> arguments = {"trelvane", "--curve",    exercise.string(),
                                          "--csv",    csv.string(), "--snr",
                                          "0:2:1",    "--pulses",   "2e+03"};
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return RunTrelvane(static_cast<int>(argv.size()), argv.data());
  };
  EXPECT_EQ(run(file), 0);
  EXPECT_TRUE(std::filesystem::exists(csv));
  EXPECT_EQ(run(folder.Path() / "missing.trelvane"), 1);
}

}  // namespace
}  // namespace trelvane
