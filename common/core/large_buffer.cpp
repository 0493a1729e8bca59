#include "common/core/large_buffer.h"

#include <atomic>
#include <cstdint>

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
#endif

void* AllocateUncounted(std::size_t bytes) {
#if defined(__linux__)
  if (bytes >= kHugePageBytes) return MapHugePageAligned(bytes);
#endif
  return ::operator new(bytes, kHeapAlignment);
}

void FreeUncounted(void* buffer, std::size_t bytes) noexcept {
#if defined(__linux__)
  if (bytes >= kHugePageBytes) {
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
