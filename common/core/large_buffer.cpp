// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/large_buffer.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace trelvane {
namespace {

// Small buffers are aligned to a cache line, so that neighbouring arrays never share one.
constexpr std::align_val_t kHeapAlignment{64};

std::atomic<std::size_t> bytesHeld{0};
std::atomic<std::size_t> bytesLimit{static_cast<std::size_t>(-1)};

#if defined(__linux__)
std::size_t PageRounded(std::size_t bytes) {
  static const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + pageBytes - 1) / pageBytes * pageBytes;
}

// A mapping of `bytes` (page rounded) that starts on a 2 MiB boundary: a larger mapping is made and
// its unaligned ends are returned. Only whole aligned 2 MiB ranges can become huge pages; a last
// partial one stays in small pages, so nothing beyond the request is ever made resident.
void* MapHugePageAligned(std::size_t bytes) {
  const std::size_t length = PageRounded(bytes);
  const std::size_t mapped = length + kHugePageBytes;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  // Moved along the mapping itself rather than made from an integer, so the pointer keeps its
  // provenance.
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::size_t head = (kHugePageBytes - start % kHugePageBytes) % kHugePageBytes;
  const std::size_t tail = mapped - head - length;
  char* const aligned = static_cast<char*>(raw) + head;
  if (head > 0) munmap(raw, head);
  if (tail > 0) munmap(aligned + length, tail);
  void* buffer = aligned;
  // Advice only: where the system has no transparent huge pages this fails and small pages serve.
  madvise(buffer, length, MADV_HUGEPAGE);
  return buffer;
}

// The first touch of fresh memory is the kernel's work: it zeroes every page it brings in, some
// milliseconds per 40 MB even in huge pages, and that is most of what a first run costs. A fresh
// mapping is therefore also brought in by a helper thread, from its end towards its start, while
// the caller fills it from the start: the two meet in the middle and the zeroing is shared between
// two cores. The helper only asks the kernel to make the pages present (MADV_POPULATE_WRITE),
// which never changes what the caller has written; where the kernel lacks it, nothing is done.
class Prefaulter {
 public:
  static Prefaulter& Instance() {
    static Prefaulter prefaulter;
    return prefaulter;
  }

  void Start(char* begin, std::size_t length) {
    const std::scoped_lock lock(mutex_);
    if (unsupported_) return;
    jobs_.push_back({begin, length});
    if (!worker_.joinable()) {
      worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    changed_.notify_all();
  }

  // Before `begin` is unmapped: drops what is left of its job and waits for the chunk in hand.
  void Cancel(char* begin) {
    std::unique_lock lock(mutex_);
    std::erase_if(jobs_, [&](const Job& job) { return job.Begin == begin; });
    changed_.wait(lock, [&] { return busy_ != begin; });
  }

 private:
  struct Job {
    char* Begin;
    std::size_t Remaining;  // bytes from begin not yet brought in
  };

  // Chunks are taken from each job in turn, so that several arrays filled side by side are met
  // from their ends alike.
  void Work(const std::stop_token& stop) {
    std::size_t next = 0;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
      Job& job = jobs_[next++ % jobs_.size()];
      const std::size_t chunk = std::min(job.Remaining, kHugePageBytes);
      job.Remaining -= chunk;
      char* const start = job.Begin + job.Remaining;
      busy_ = job.Begin;
      if (job.Remaining == 0) std::erase_if(jobs_, [&](const Job& done) { return &done == &job; });
      lock.unlock();
      const bool populated = madvise(start, chunk, MADV_POPULATE_WRITE) == 0;
      const bool unsupported = !populated && errno == EINVAL;
      lock.lock();
      busy_ = nullptr;
      if (unsupported) {
        unsupported_ = true;
        jobs_.clear();
      }
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<Job> jobs_;
  char* busy_ = nullptr;  // the job whose chunk the kernel is bringing in
  bool unsupported_ = false;
  std::jthread worker_;  // last: stopped and joined before the rest goes
};
#endif

void* AllocateUncounted(std::size_t bytes) {
#if defined(__linux__)
  if (bytes >= kHugePageBytes) {
    void* buffer = MapHugePageAligned(bytes);
    Prefaulter::Instance().Start(static_cast<char*>(buffer), PageRounded(bytes));
    return buffer;
  }
#endif
  return ::operator new(bytes, kHeapAlignment);
}

void FreeUncounted(void* buffer, std::size_t bytes) noexcept {
#if defined(__linux__)
  if (bytes >= kHugePageBytes) {
    Prefaulter::Instance().Cancel(static_cast<char*>(buffer));
    munmap(buffer, PageRounded(bytes));
    return;
  }
#endif
  ::operator delete(buffer, kHeapAlignment);
}

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
  // Counted first, so that the limit holds; taken back if the system refuses.
  const std::size_t before = bytesHeld.fetch_add(bytes);
  if (before + bytes < before || before + bytes > bytesLimit.load()) {
    bytesHeld.fetch_sub(bytes);
    throw std::bad_alloc();
  }
  try {
    return AllocateUncounted(bytes);
  } catch (...) {
    bytesHeld.fetch_sub(bytes);
    throw;
  }
}

void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept {
  if (buffer == nullptr) return;
  FreeUncounted(buffer, bytes);
  bytesHeld.fetch_sub(bytes);
}

std::size_t LargeBufferBytesHeld() { return bytesHeld.load(); }

void SetLargeBufferLimitForTesting(std::optional<std::size_t> bytes) {
  bytesLimit.store(bytes.value_or(static_cast<std::size_t>(-1)));
}

}  // namespace trelvane
