// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace trelvane {

// Storage of the program's large arrays: trains of up to 5,000,000 samples and what a run derives
// from them, tens of megabytes each.
//
// Touching fresh memory is what such an array costs most on a virtual machine: every 4 KiB page
// faults on its first write. A buffer of at least kHugePageBytes is therefore mapped on its own,
// aligned to 2 MiB and marked for transparent huge pages, so that where the system offers them
// (mode "madvise" or "always") one fault brings in 2 MiB. Smaller buffers come from the heap.
//
// Every buffer counts against one running total of bytes held. Tests can cap that total; an
// allocation beyond the cap throws std::bad_alloc exactly as a refusal by the system does.

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// A buffer of `bytes` bytes, aligned to at least 64 bytes. Throws std::bad_alloc when the system
// refuses or the testing limit would be exceeded.
void* AllocateLargeBuffer(std::size_t bytes);
// Returns a buffer from AllocateLargeBuffer with the same byte count.
void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept;

// Bytes held by large buffers right now.
std::size_t LargeBufferBytesHeld();

// Test seam: while a value is set, an allocation that would raise the bytes held above it throws
// std::bad_alloc; std::nullopt lifts the limit. The program itself never calls this.
void SetLargeBufferLimitForTesting(std::optional<std::size_t> bytes);

// The allocator of the large arrays. Unlike std::allocator it default-initialises: growing a
// vector of numbers leaves the new elements unset instead of writing zeros into memory that the
// caller overwrites anyway (for a fresh buffer that write would also be the page faults).
template <class T>
class LargeBufferAllocator {
 public:
  using value_type = T;

  LargeBufferAllocator() noexcept = default;
  template <class U>
  explicit LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateLargeBuffer(count * sizeof(T)));
  }
  void deallocate(T* buffer, std::size_t count) noexcept {
    FreeLargeBuffer(buffer, count * sizeof(T));
  }

  template <class U>
  void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const LargeBufferAllocator&, const LargeBufferAllocator&) noexcept {
    return true;
  }
};

// A vector of one of the large arrays. resize() keeps the capacity, so an array sized once for the
// largest train is not freed and faulted in again by every later run.
template <class T>
using LargeVector = std::vector<T, LargeBufferAllocator<T>>;

// A request of MakeRoomAllOrNothing: `Array` must be able to hold `Count` elements.
template <class T>
struct RoomFor {
  LargeVector<T>& Array;
  std::size_t Count;
};
template <class T>
RoomFor(LargeVector<T>&, std::size_t) -> RoomFor<T>;

// Makes room for a run in several arrays at once, all or nothing. An array whose capacity falls
// short gets a new buffer of exactly its count, but only after every such buffer has been
// allocated: when an allocation throws std::bad_alloc, the buffers allocated so far are released
// and every array keeps its buffer, contents and size. An array that does get a new buffer comes
// out empty, as its old contents are about to be overwritten; the others are left alone. Once this
// returns, resizing each array up to its count allocates nothing.
template <class... T>
void MakeRoomAllOrNothing(RoomFor<T>... requests) {
  std::tuple<LargeVector<T>...> grown;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((requests.Array.capacity() < requests.Count ? std::get<I>(grown).reserve(requests.Count)
                                                 : void()),
     ...);
    ((std::get<I>(grown).capacity() > 0 ? requests.Array.swap(std::get<I>(grown)) : void()), ...);
  }
  (std::index_sequence_for<T...>{});
}

}  // namespace trelvane
