// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/safe_file_writer.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace trelvane {

namespace {

// The folder a target lives in, as the user should read it in a message: absolute, so that a
// relative name still tells where the program tried to write.
std::string FolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
  return (absolute.empty() ? folder : absolute).lexically_normal().string();
}

// The target itself, absolute, for the faults that are the name's own.
std::string FileOf(const std::filesystem::path& target) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(target, ignored);
  return (absolute.empty() ? target : absolute).lexically_normal().string();
}

std::string Reason(int errorNumber) {
  return errorNumber != 0 ? std::generic_category().message(errorNumber) : "unknown error";
}

// A name no other writer picks: random bits from the system, and a counter for writers of this
// process that start at the same moment.
std::string UniqueSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  std::random_device device;
  const std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device() ^ counter.fetch_add(1);
  constexpr char kHex[] = "0123456789abcdef";
  std::string suffix;
  for (int shift = 60; shift >= 0; shift -= 4) suffix += kHex[(bits >> shift) & 0xF];
  return suffix;
}

// Follows `target` while it is a symbolic link, as open() would, so that the file the link ends
// at is replaced and the link stays. Folders on the way need no resolving: the temporary file
// sits beside the final name, in the same real folder whatever links lead there. Answers 0, or
// ELOOP after as many links as the kernel follows.
int FollowLinks(std::filesystem::path& target) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return 0;
    const std::filesystem::path pointsTo = std::filesystem::read_symlink(target, error);
    if (error) return error.value();
    target = pointsTo.is_absolute() ? pointsTo : target.parent_path() / pointsTo;
  }
  return ELOOP;
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::filesystem::path target) : target_(std::move(target)) {
  if (target_.filename().empty()) {
    error_ = "Cannot write to " + target_.string() + ": no file name given";
    return;
  }
  const std::filesystem::path named = target_;
  if (const int linkError = FollowLinks(target_); linkError != 0) {
    error_ = "Cannot write to " + FileOf(named) + ": " + Reason(linkError);
    return;
  }
  const std::filesystem::path folder =
      target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
  // The temporary name is short whatever the target's, so a name of the folder's longest length
  // still has room; a longer one is the name's fault and is told as such, before any write.
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 && target_.filename().string().size() > static_cast<std::size_t>(nameMax)) {
    error_ = "Cannot write to " + FileOf(target_) + ": " + Reason(ENAMETOOLONG);
    return;
  }
  // A file being replaced keeps its mode; the temporary file never has more than that mode
  // grants, so a private file is never readable by others half written.
  struct stat existing {};
  const bool replacesFile = ::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  const ::mode_t createMode = replacesFile ? (existing.st_mode & 0777) : 0666;
  // A taken name (EEXIST from the exclusive open) is tried again under another suffix.
  constexpr int kAttempts = 8;
  int descriptor = -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Hidden, and never ending in the target's extension, so nothing takes it for the export.
    temporary_ = folder / (".trelvane-" + UniqueSuffix() + ".tmp");
    errno = 0;
    descriptor = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (descriptor >= 0 || errno != EEXIST) break;
  }
  if (descriptor < 0) {
    const int errorNumber = errno;
    temporary_.clear();
    Fail("Cannot write to " + FolderOf(target_), errorNumber);
    return;
  }
  // The umask may have narrowed the mode at creation; set it in full (setuid bits included).
  if (replacesFile && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
    const int errorNumber = errno;
    ::close(descriptor);
    Fail("Cannot write to " + FolderOf(target_), errorNumber);
    return;
  }
  file_ = ::fdopen(descriptor, "wb");
  if (file_ == nullptr) {
    const int errorNumber = errno;
    ::close(descriptor);
    Fail("Cannot write to " + FolderOf(target_), errorNumber);
    return;
  }
  // Callers hand over large blocks; without a stdio buffer a full disk shows at the Write that
  // hit it, with its reason still in errno.
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

bool SafeFileWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    Fail("Cannot write to " + FolderOf(target_), errno);
    return false;
  }
  return true;
}

bool SafeFileWriter::Commit() {
  if (!Ok()) return false;
  errno = 0;
  const bool flushed = std::fflush(file_) == 0;
  const int flushError = errno;
  errno = 0;
  const bool closed = std::fclose(file_) == 0;
  const int closeError = errno;
  file_ = nullptr;
  if (!flushed || !closed) {
    Fail("Cannot write to " + FolderOf(target_), flushed ? closeError : flushError);
    return false;
  }
  errno = 0;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail("Cannot replace " + std::filesystem::path(target_).lexically_normal().string(), errno);
    return false;
  }
  temporary_.clear();
  return true;
}

void SafeFileWriter::Discard() {
  const bool pending = file_ != nullptr || !temporary_.empty();
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
  if (pending && error_.empty()) error_ = "The write was abandoned";
}

void SafeFileWriter::Fail(const std::string& what, int errorNumber) {
  error_ = what + ": " + Reason(errorNumber);
  Discard();
}

FileWriteResult WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
  SafeFileWriter writer(target);
  if (writer.Write(bytes) && writer.Commit()) return {};
  return {FileWriteResult::Status::kFailed, writer.Error()};
}

}  // namespace trelvane
