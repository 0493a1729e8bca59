// The command line: help and version answered without a window, a wrong option refused with a
// non-zero status, and the files named collected in their order.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
