// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing through a temporary file: every failure is reported with its reason and leaves
// neither a temporary file nor a changed target behind.
#include "common/core/csv_writer.h"
#include "common/core/safe_file_writer.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace trelvane {
namespace {

namespace fs = std::filesystem;
using testing::Entries;
using testing::ReadAll;
using testing::TempFolder;
using testing::WriteText;

// A table of `rows` rows of about 30 bytes each.
CsvTable NumberTable(std::size_t rows) {
  CsvTable table;
  table.Header = {"index", "value"};
  table.RowCount = rows;
  table.FillRow = [](std::size_t row, CsvRow& cells) {
    cells.AddInteger(static_cast<std::int64_t>(row));
    cells.AddNumber(1.0 / static_cast<double>(row + 3));
  };
  return table;
}

TEST(SafeFileWriter, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const fs::path target = folder.Path() / "out.png";
  WriteText(target, "an older and longer content");
  const FileWriteResult result = WriteFileSafely(target, "new");
  ASSERT_TRUE(result.Written()) << result.Error;
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"out.png"});
}

TEST(SafeFileWriter, UncommittedWriteLeavesNothing) {
  TempFolder folder;
  {
    SafeFileWriter writer(folder.Path() / "never.csv");
    ASSERT_TRUE(writer.Ok()) << writer.Error();
    ASSERT_TRUE(writer.Write("half a file"));
    EXPECT_EQ(Entries(folder.Path()).size(), 1u);  // the temporary file, under another name
  }
  EXPECT_TRUE(Entries(folder.Path()).empty());
}

// The longest name a folder takes (255 bytes on the usual file systems) must be as writable as
// a short one, and one byte more is refused naming the file, not its folder.
TEST(SafeFileWriter, NameOfTheLongestLegalLengthIsWritten) {
  TempFolder folder;
  const auto nameMax = static_cast<std::size_t>(::pathconf(folder.Path().c_str(), _PC_NAME_MAX));
  ASSERT_GT(nameMax, 4u);
  const std::string longest = std::string(nameMax - 4, 'n') + ".csv";
  const fs::path target = folder.Path() / longest;

  const FileWriteResult result = WriteFileSafely(target, "new");
  ASSERT_TRUE(result.Written()) << result.Error;
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{longest});

  const fs::path tooLong = folder.Path() / ("n" + longest);
  const FileWriteResult refused = WriteFileSafely(tooLong, "new");
  EXPECT_EQ(refused.Status, FileWriteResult::Status::kFailed);
  EXPECT_EQ(refused.Error, "Cannot write to " + tooLong.string() + ": File name too long");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{longest});
}

// The bits of a file's mode that chmod sets.
fs::perms ModeOf(const fs::path& file) { return fs::status(file).permissions() & fs::perms::mask; }

struct LinkCase {
  const char* Name;
  // Makes the links and the file they end at (which may not exist yet); answers the name the
  // user saves to and the file that must receive the bytes.
  std::function<std::pair<fs::path, fs::path>(const fs::path& folder)> Prepare;
};

class SavingThroughALink : public ::testing::TestWithParam<LinkCase> {};

// Every link stays a link to where it pointed, the bytes land in the file at the end of the
// chain, and that file keeps its mode.
TEST_P(SavingThroughALink, WritesTheFileItPointsToAndKeepsTheLink) {
  TempFolder folder;
  const auto [saved, real] = GetParam().Prepare(folder.Path());
  std::map<fs::path, fs::path> links;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    if (entry.is_symlink()) links[entry.path()] = fs::read_symlink(entry.path());
  }
  ASSERT_FALSE(links.empty());
  const bool existed = fs::exists(real);
  const std::set<std::string> entries = Entries(folder.Path());

  const FileWriteResult result = WriteFileSafely(saved, "new");

  ASSERT_TRUE(result.Written()) << result.Error;
  for (const auto& [link, pointsTo] : links) {
    if (!fs::is_symlink(fs::symlink_status(link))) {
      ADD_FAILURE() << link << " is no longer a link";
      continue;
    }
    EXPECT_EQ(fs::read_symlink(link), pointsTo) << link;
  }
  EXPECT_EQ(ReadAll(real), "new");
  EXPECT_EQ(Entries(folder.Path()).size(), entries.size() + (existed ? 0 : 1));
  if (existed) {
    EXPECT_EQ(Entries(folder.Path()), entries);
    EXPECT_EQ(static_cast<int>(ModeOf(real)), 0600);
  }
}

// A private file (0600) holding "old", as the links below point at it.
fs::path PrivateFile(const fs::path& file) {
  WriteText(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavingThroughALink,
    ::testing::Values(
        LinkCase{"RelativeInTheSameFolder",
                 [](const fs::path& folder) {
                   const fs::path real = PrivateFile(folder / "real.csv");
                   fs::create_symlink("real.csv", folder / "link.csv");
                   return std::pair{folder / "link.csv", real};
                 }},
        LinkCase{"AbsoluteIntoAnotherFolder",
                 [](const fs::path& folder) {
                   fs::create_directory(folder / "data");
                   const fs::path real = PrivateFile(folder / "data" / "real.csv");
                   fs::create_symlink(real, folder / "link.csv");
                   return std::pair{folder / "link.csv", real};
                 }},
        LinkCase{"RelativeFromASubfolder",
                 [](const fs::path& folder) {
                   fs::create_directory(folder / "links");
                   const fs::path real = PrivateFile(folder / "real.csv");
                   fs::create_symlink("../real.csv", folder / "links" / "link.csv");
                   return std::pair{folder / "links" / "link.csv", real};
                 }},
        LinkCase{"ChainOfTwoLinks",
                 [](const fs::path& folder) {
                   fs::create_directory(folder / "data");
                   const fs::path real = PrivateFile(folder / "data" / "real.csv");
                   fs::create_symlink("data/real.csv", folder / "middle.csv");
                   fs::create_symlink("middle.csv", folder / "link.csv");
                   return std::pair{folder / "link.csv", real};
                 }},
        // As a shell's redirection does, writing through a dangling link creates its file.
        LinkCase{"ToAFileNotYetThere",
                 [](const fs::path& folder) {
                   fs::create_symlink("later.csv", folder / "link.csv");
                   return std::pair{folder / "link.csv", folder / "later.csv"};
                 }}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return param.param.Name; });

TEST(SafeFileWriter, LinksThatLoopAreRefused) {
  TempFolder folder;
  fs::create_symlink("b.csv", folder.Path() / "a.csv");
  fs::create_symlink("a.csv", folder.Path() / "b.csv");
  const FileWriteResult result = WriteFileSafely(folder.Path() / "a.csv", "new");
  EXPECT_EQ(result.Status, FileWriteResult::Status::kFailed);
  EXPECT_EQ(result.Error, "Cannot write to " + (folder.Path() / "a.csv").string() +
                              ": Too many levels of symbolic links");
  EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"a.csv", "b.csv"}));
}

// Replacing a file keeps who may read and write it; a new file takes the umask as usual.
TEST(SafeFileWriter, ReplacedFileKeepsItsMode) {
  const ::mode_t previousMask = ::umask(022);
  for (const auto mode :
       {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0444), fs::perms(0666)}) {
    TempFolder folder;
    const fs::path target = folder.Path() / "out.csv";
    WriteText(target, "old");
    fs::permissions(target, mode);
    const FileWriteResult result = WriteFileSafely(target, "new");
    ASSERT_TRUE(result.Written()) << result.Error;
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(static_cast<int>(ModeOf(target)), static_cast<int>(mode))
        << std::oct << "mode 0" << static_cast<int>(mode);
  }
  TempFolder folder;
  ASSERT_TRUE(WriteFileSafely(folder.Path() / "fresh.csv", "new").Written());
  EXPECT_EQ(static_cast<int>(ModeOf(folder.Path() / "fresh.csv")), 0644);
  ::umask(previousMask);
}

// True when this process may write into a folder without write permission (running as root
// or with CAP_DAC_OVERRIDE), where a read-only folder cannot make its own write fail.
bool PermissionsAreIgnored(const fs::path& readOnlyFolder) {
  const fs::path probe = readOnlyFolder / "probe";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr) return false;
  std::fclose(file);
  fs::remove(probe);
  return true;
}

constexpr std::size_t kFailureRows = 300000;

// The CSV write to `target`, made by a child process that has given up root for the user and
// group "nobody": as root, folder permissions stop nothing, so this is how a read-only folder
// meets the writer, as it meets the program of an ordinary user. The child reports the result
// through a pipe; "no ordinary user" when it could not give up root.
FileWriteResult WriteCsvAsNobody(const fs::path& target) {
  constexpr uid_t kNobody = 65534;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {FileWriteResult::Status::kWritten, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string report = "?no ordinary user";
    if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
      const FileWriteResult result = WriteCsvFile(target, NumberTable(kFailureRows));
      report = (result.Status == FileWriteResult::Status::kFailed ? "F" : "W") + result.Error;
    }
    const ssize_t written = ::write(pipeEnds[1], report.data(), report.size());
    ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  std::string report;
  char buffer[256];
  ssize_t count = 0;
  while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    report.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(pipeEnds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  if (report.empty()) return {FileWriteResult::Status::kWritten, "no report from the child"};
  return {report[0] == 'F' ? FileWriteResult::Status::kFailed : FileWriteResult::Status::kWritten,
          report.substr(1)};
}

struct FailureCase {
  const char* Name;
  // Prepares the folder and answers the target to write.
  std::function<fs::path(const fs::path& folder)> Prepare;
  // The start of the message, with <F> standing for the temporary folder.
  std::string Message;
  // A failure that only an ordinary user meets: as root the write is made as "nobody".
  bool AsOrdinaryUser = false;
};

class WriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, SaysWhyAndLeavesEverythingAsItWas) {
  TempFolder folder;
  const FailureCase& failure = GetParam();
  const fs::path target = failure.Prepare(folder.Path());
  const bool asNobody = failure.AsOrdinaryUser && PermissionsAreIgnored(target.parent_path());
  if (asNobody && ::geteuid() != 0) GTEST_SKIP() << "permissions do not stop writes for this user";
  const bool hadFile = fs::is_regular_file(target);
  const std::string before = hadFile ? ReadAll(target) : std::string();
  const std::set<std::string> entries = Entries(folder.Path());

  const FileWriteResult result =
      asNobody ? WriteCsvAsNobody(target) : WriteCsvFile(target, NumberTable(kFailureRows));

  EXPECT_EQ(result.Status, FileWriteResult::Status::kFailed);
  std::string expected = failure.Message;
  expected.replace(expected.find("<F>"), 3, folder.Path().string());
  EXPECT_EQ(result.Error, expected);
  EXPECT_EQ(Entries(folder.Path()), entries);
  if (hadFile) {
    EXPECT_EQ(ReadAll(target), before);
  }
}

// A file size limit makes the write fail half way, after blocks have gone to the disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(SafeFileWriter, FailureHalfWayKeepsTheOldFile) {
  TempFolder folder;
  const fs::path target = folder.Path() / "values.csv";
  WriteText(target, "the previous export");
  FileWriteResult result;
  {
    const FileSizeLimit limit(1 << 21);  // two blocks of the CSV writer, of about nine
    result = WriteCsvFile(target, NumberTable(300000));
  }
  EXPECT_EQ(result.Status, FileWriteResult::Status::kFailed);
  EXPECT_EQ(result.Error, "Cannot write to " + folder.Path().string() + ": File too large");
  EXPECT_EQ(ReadAll(target), "the previous export");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"values.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WriteFailure,
    ::testing::Values(
        FailureCase{"MissingFolder",
                    [](const fs::path& folder) { return folder / "missing" / "out.csv"; },
                    "Cannot write to <F>/missing: No such file or directory"},
        FailureCase{"FolderIsAFile",
                    [](const fs::path& folder) {
                      WriteText(folder / "plain", "a file, not a folder");
                      return folder / "plain" / "out.csv";
                    },
                    "Cannot write to <F>/plain: Not a directory"},
        // Everything is written, then the rename fails: the temporary file must go too.
        FailureCase{"TargetIsAFolder",
                    [](const fs::path& folder) {
                      fs::create_directory(folder / "taken");
                      WriteText(folder / "taken" / "inside", "kept");
                      return folder / "taken";
                    },
                    "Cannot replace <F>/taken: Is a directory"},
        FailureCase{"ReadOnlyFolder",
                    [](const fs::path& folder) {
                      // Others may pass through the folder, so that "nobody" reaches the
                      // read-only one inside it.
                      ::chmod(folder.c_str(), 0755);
                      const fs::path readOnly = folder / "read-only";
                      fs::create_directory(readOnly);
                      WriteText(readOnly / "out.csv", "old");
                      ::chmod(readOnly.c_str(), 0555);
                      return readOnly / "out.csv";
                    },
                    "Cannot write to <F>/read-only: Permission denied", true},
        FailureCase{"NoFileName", [](const fs::path& folder) { return folder / ""; },
                    "Cannot write to <F>/: no file name given"}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.Name; });

}  // namespace
}  // namespace trelvane
