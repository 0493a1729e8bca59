// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace trelvane {

// How a file write ended. `Error` tells the user why a write failed, naming the folder or file
// and the system's reason ("Cannot write to /home/a/b: Permission denied"); it is empty otherwise.
struct FileWriteResult {
  enum class Status { kWritten, kCancelled, kFailed };
  Status Status = Status::kWritten;
  std::string Error;

  bool Written() const { return Status == Status::kWritten; }
};

// Writes a file so that the chosen name only ever holds a complete file: the bytes go to a new
// temporary file in the target's folder, which Commit flushes, closes and renames over the
// target (replacing an existing file in one step). Any failed step, a Discard or the destructor
// without a Commit removes the temporary file and leaves an existing target untouched. Every
// step reports failure; after the first one the writer refuses further work.
// A target that is a symbolic link is followed to the file it ends at, which is replaced while
// the link stays; a replaced file keeps its mode. The temporary name is short and fixed in
// length, so any name the folder allows can be written.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(std::filesystem::path target);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // False once a step failed; Error() then says why.
  bool Ok() const { return error_.empty() && file_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Appends bytes; the writer buffers nothing itself, so a failure shows at the call.
  bool Write(std::string_view bytes);
  // Flushes and closes the temporary file, then renames it to the target.
  bool Commit();
  // Gives up: closes and removes the temporary file.
  void Discard();

 private:
  void Fail(const std::string& what, int errorNumber);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  std::string error_;
};

// Writes `bytes` as the whole content of `target` through a SafeFileWriter.
FileWriteResult WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);

}  // namespace trelvane
