// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: help and version answered without a window, a wrong option refused with a
// non-zero status, and the files named collected in their order.
#include "common/core/exercise_settings.h"
#include "common/core/json_document.h"
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs ReadCommandLine on arguments given as plain strings, so the tests can check the CommandLine
// it returns: an exit status with its text, the exercise files to open, or the curve to run with
// its options. Read puts a program name first, as a real argv has, and the tests list only what
// follows it. The later tests pair each accepted spelling with refused ones, and the last also
// holds --pulses against the reader of exercise files.
CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/trelvane");
  std::vector<char*> argv;
  argv.reserve(arguments.size());
  // The pointers are taken only once the program name is in place, since the insertion moves the
  // strings and would leave earlier pointers dangling. They stay valid until Read returns, because
  // `arguments` is its own copy.
  for (std::string& each : arguments) argv.push_back(each.data());
  return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, HelpVersionAndWrongOptionsEndAtOnce) {
  for (const char* option : {"--help", "-h", "--help-all"}) {
    const CommandLine help = Read({option});
    EXPECT_EQ(help.ExitCode, 0) << option;
    EXPECT_TRUE(help.Output.startsWith("Usage: trelvane [options] [FILE...]")) << option;
    EXPECT_TRUE(help.Output.contains("--version"));
  }
  const CommandLine version = Read({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_TRUE(version.Output.startsWith("Trelvane ")) << version.Output.toStdString();
  const CommandLine wrong = Read({"--curve-of-everything"});
  EXPECT_EQ(wrong.ExitCode, 1);
  EXPECT_TRUE(wrong.Output.isEmpty());
  EXPECT_TRUE(wrong.Error.contains("curve-of-everything"));
}

TEST(CommandLineTest, FilesAreCollectedInOrder) {
  // After "--" a leading dash no longer marks an option, so "-odd name.trelvane" counts as a file;
  // the "--" itself is not collected.
  const CommandLine line = Read({"lesson.trelvane", "--", "-odd name.trelvane", "b.trelvane"});
  EXPECT_FALSE(line.ExitCode);
  EXPECT_EQ(line.ExerciseFiles,
            (QStringList{"lesson.trelvane", "-odd name.trelvane", "b.trelvane"}));
  // With no arguments argv still holds the program name, which must not be taken for a file.
  EXPECT_TRUE(Read({}).ExerciseFiles.isEmpty());
}

TEST(CommandLineTest, CurveOptionsAreReadAndCheckedBeforeAnyWindow) {
  // The SNR range starts with a minus sign and must still be read as the value of --snr. The seed
  // is 2^64 - 1, the largest a 64-bit unsigned number holds; passing through a double would round
  // it.
  const CommandLine line =
      Read({"--curve", "a.trelvane", "--csv", "out.csv", "--method", "importance", "--snr",
            "-2.5:12:0.5", "--pulses", "2000", "--seed", "18446744073709551615", "--threads", "2"});
  ASSERT_FALSE(line.ExitCode) << line.Error.toStdString();
  ASSERT_TRUE(line.Curve);
  EXPECT_EQ(line.Curve->ExerciseFile, "a.trelvane");
  EXPECT_EQ(line.Curve->CsvFile, "out.csv");
  EXPECT_EQ(line.Curve->Method, "importance");
  ASSERT_TRUE(line.Curve->Snr);
  EXPECT_EQ(line.Curve->Snr->FromDb, -2.5);
  EXPECT_EQ(line.Curve->Snr->ToDb, 12.0);
  EXPECT_EQ(line.Curve->Snr->StepDb, 0.5);
  EXPECT_EQ(line.Curve->Pulses, 2000);
  EXPECT_EQ(line.Curve->Seed, 18446744073709551615ULL);
  EXPECT_EQ(line.Curve->Threads, 2);
  const CommandLine plain = Read({"--curve", "a.trelvane", "--csv", "out.csv"});
  ASSERT_TRUE(plain.Curve);
  // Options not given stay unset rather than zero. The test is for presence, so even a stored 0
  // would fail it.
  EXPECT_FALSE(plain.Curve->Method || plain.Curve->Snr || plain.Curve->Pulses ||
               plain.Curve->Seed || plain.Curve->Threads);
  EXPECT_FALSE(Read({"a.trelvane"}).Curve);

  // Each message is only a fragment to be found in the error. The seed 18446744073709551616 is one
  // past the largest accepted above, and "1.5e0" is a well-formed number but not a whole one.
  const std::vector<std::pair<std::vector<std::string>, const char*>> refused = {
      {{"--csv", "out.csv"}, "--csv goes with --curve"},
      {{"a.trelvane", "--seed", "1"}, "--seed goes with --curve"},
      {{"--curve", "a.trelvane"}, "--curve needs --csv"},
      {{"--curve", "a.trelvane", "--csv", "o", "b.trelvane"}, "opens no other"},
      {{"--curve", "a", "--csv", "o", "--method", "fast"}, "--method must be plain or importance"},
      {{"--curve", "a", "--csv", "o", "--snr", "0:12"}, "--snr must be FROM:TO:STEP"},
      {{"--curve", "a", "--csv", "o", "--snr", "0:12:1,5"}, "--snr must be FROM:TO:STEP"},
      {{"--curve", "a", "--csv", "o", "--pulses", "0"}, "--pulses must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--pulses", "1.5e0"}, "--pulses must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--seed", "-1"}, "--seed must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--seed", "18446744073709551616"}, "--seed must be"},
      {{"--curve", "a", "--csv", "o", "--threads", "0"}, "--threads must be from 1 to 1024"},
  };
  for (const auto& [arguments, message] : refused) {
    const CommandLine wrong = Read(arguments);
    EXPECT_EQ(wrong.ExitCode, 1) << message;
    EXPECT_TRUE(wrong.Error.contains(message)) << wrong.Error.toStdString();
    // A refused line must carry no curve, even when --curve and --csv themselves were right.
    EXPECT_FALSE(wrong.Curve);
  }
}

// --pulses takes every number an exercise file may hold for PulsesPerPoint, as "Save exercise"
// writes it ("1e+06"), and refuses the rest with its message; the largest is the Curves page's
// to say, as it says a file's (a whole number beyond it is read here and refused by the run).
TEST(CommandLineTest, PulsesTakeEveryNumberAnExerciseFileMayHold) {
  struct Case {
    const char* Text;
    // Empty when the text must be refused. A double, since 2.5e9 is accepted and exceeds a 32-bit
    // int.
    std::optional<double> Pulses;
  };
  // Wholeness goes by value, not spelling: "1.5e3" is 1500 and passes, while "25e-1" is 2.5 and
  // fails. "+5", "05" and ".5e3" have whole values but are not JSON numbers, and "1e999" overflows
  // a double.
  const Case cases[] = {
      {"2000", 2000},
      {"1", 1},
      {"1e6", 1e6},
      {"1e+06", 1e6},
      {"1E6", 1e6},
      {"1E+06", 1e6},
      {"1000000", 1e6},
      {"1000000.0", 1e6},
      {"1.5e3", 1500},
      {"25e-1", std::nullopt},
      {"2.5e9", 2.5e9},
      {"0", std::nullopt},
      {"-0", std::nullopt},
      {"-5", std::nullopt},
      {"1.5", std::nullopt},
      {"1e-3", std::nullopt},
      {"+5", std::nullopt},
      {"05", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e6x", std::nullopt},
      {"", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1,000", std::nullopt},
      {"1e999", std::nullopt},
      {"1e", std::nullopt},
      {".5e3", std::nullopt},
      {"1_000", std::nullopt},
  };
  // What an exercise file's reader makes of the same text for a count of pulses.
  const trelvane::ExerciseSchema schema{{},
                                        {{.Name = "PulsesPerPoint",
                                          .Kind = trelvane::SettingKind::Integer,
                                          .Minimum = 1,
                                          .Maximum = 1e300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const CommandLine line = Read({"--curve", "a", "--csv", "o", "--pulses", c.Text});
    if (c.Pulses) {
      ASSERT_FALSE(line.ExitCode) << line.Error.toStdString();
      ASSERT_TRUE(line.Curve);
      EXPECT_EQ(line.Curve->Pulses, *c.Pulses);
    } else {
      EXPECT_EQ(line.ExitCode, 1);
      EXPECT_TRUE(line.Error.startsWith("--pulses must be a whole number from 1 on"))
          << line.Error.toStdString();
      EXPECT_FALSE(line.Curve);
    }
    // The file's reader takes the same numbers (spaces aside, which JSON allows between tokens).
    if (std::string(c.Text).find(' ') != std::string::npos) continue;
    // The text goes in unquoted, so the JSON reader judges its spelling as a number; an empty text
    // leaves the key without a value.
    const trelvane::JsonReadResult json =
        trelvane::ReadJson(std::string("{\"PulsesPerPoint\": ") + c.Text + "}");
    std::vector<trelvane::Setting> settings;
    trelvane::JsonReadError error;
    // Settings are read only if the JSON parsed. Texts such as "0" and "1.5" are valid JSON, so
    // there it is the schema's minimum and integer kind that must refuse them.
    const bool read = json.Ok && trelvane::ReadSettings(json.Value, schema, 1, settings, error);
    EXPECT_EQ(read, c.Pulses.has_value());
  }
}

}  // namespace
