// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: help and version answered without a window, a wrong option refused with a
// non-zero status, and the files named collected in their order.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

CommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/trelvane");
  std::vector<char*> argv;
  argv.reserve(arguments.size());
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
  const CommandLine line = Read({"lesson.trelvane", "--", "-odd name.trelvane", "b.trelvane"});
  EXPECT_FALSE(line.ExitCode);
  EXPECT_EQ(line.ExerciseFiles,
            (QStringList{"lesson.trelvane", "-odd name.trelvane", "b.trelvane"}));
  EXPECT_TRUE(Read({}).ExerciseFiles.isEmpty());
}

TEST(CommandLineTest, CurveOptionsAreReadAndCheckedBeforeAnyWindow) {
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
  EXPECT_FALSE(plain.Curve->Method || plain.Curve->Snr || plain.Curve->Pulses ||
               plain.Curve->Seed || plain.Curve->Threads);
  EXPECT_FALSE(Read({"a.trelvane"}).Curve);

  const std::vector<std::pair<std::vector<std::string>, const char*>> refused = {
      {{"--csv", "out.csv"}, "--csv goes with --curve"},
      {{"a.trelvane", "--seed", "1"}, "--seed goes with --curve"},
      {{"--curve", "a.trelvane"}, "--curve needs --csv"},
      {{"--curve", "a.trelvane", "--csv", "o", "b.trelvane"}, "opens no other"},
      {{"--curve", "a", "--csv", "o", "--method", "fast"}, "--method must be plain or importance"},
      {{"--curve", "a", "--csv", "o", "--snr", "0:12"}, "--snr must be FROM:TO:STEP"},
      {{"--curve", "a", "--csv", "o", "--snr", "0:12:1,5"}, "--snr must be FROM:TO:STEP"},
      {{"--curve", "a", "--csv", "o", "--pulses", "0"}, "--pulses must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--pulses", "1e6"}, "--pulses must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--seed", "-1"}, "--seed must be a whole number"},
      {{"--curve", "a", "--csv", "o", "--seed", "18446744073709551616"}, "--seed must be"},
      {{"--curve", "a", "--csv", "o", "--threads", "0"}, "--threads must be from 1 to 1024"},
  };
  for (const auto& [arguments, message] : refused) {
    const CommandLine wrong = Read(arguments);
    EXPECT_EQ(wrong.ExitCode, 1) << message;
    EXPECT_TRUE(wrong.Error.contains(message)) << wrong.Error.toStdString();
    EXPECT_FALSE(wrong.Curve);
  }
}

}  // namespace
