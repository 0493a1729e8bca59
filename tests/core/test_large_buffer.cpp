// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The large arrays' storage: the byte count it keeps, the limit tests set, the alignment of its
// buffers, and room made for several arrays all or nothing.
#include "common/core/large_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace trelvane {
namespace {

class LargeBufferTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLargeBufferLimitForTesting(std::nullopt); }
};

TEST_F(LargeBufferTest, CountsWhatItHoldsAndRefusesBeyondTheLimit) {
  const std::size_t held = LargeBufferBytesHeld();
  {
    LargeVector<double> values(1000);
    EXPECT_EQ(LargeBufferBytesHeld(), held + 8000);
    SetLargeBufferLimitForTesting(held + 8000 + 7999);
    EXPECT_THROW(values.reserve(2000), std::bad_alloc);
    EXPECT_EQ(values.capacity(), 1000u);
    EXPECT_EQ(LargeBufferBytesHeld(), held + 8000);
    SetLargeBufferLimitForTesting(std::nullopt);
    values.reserve(2000);
    EXPECT_EQ(LargeBufferBytesHeld(), held + 16000);
  }
  EXPECT_EQ(LargeBufferBytesHeld(), held);
}

// Large buffers start on a 2 MiB boundary, where the system can back them with huge pages; small
// ones on a cache line.
TEST_F(LargeBufferTest, AlignsLargeBuffersForHugePages) {
  const LargeVector<double> large(5000000);
  const LargeVector<std::int32_t> small(100);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data()) % kHugePageBytes, 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small.data()) % 64, 0u);
}

// Three arrays, of which the middle one already has room: with memory for the first new buffer
// only nothing changes and nothing stays allocated; with memory for both, the short arrays get
// their room (their contents go, as a run overwrites them) and the middle one keeps its buffer and
// contents.
TEST_F(LargeBufferTest, MakesRoomForAllArraysOrForNone) {
  LargeVector<double> first = {1, 2, 3};
  LargeVector<std::int32_t> roomy(500000, 4);
  roomy.resize(10);
  LargeVector<double> last = {5, 6};
  const double* firstData = first.data();
  const std::int32_t* roomyData = roomy.data();
  const double* lastData = last.data();
  const std::size_t held = LargeBufferBytesHeld();

  SetLargeBufferLimitForTesting(held + std::size_t{3} * 8 * 100000);
  EXPECT_THROW(
      MakeRoomAllOrNothing(RoomFor{first, 200000}, RoomFor{roomy, 400000}, RoomFor{last, 200000}),
      std::bad_alloc);
  EXPECT_EQ(LargeBufferBytesHeld(), held);
  EXPECT_EQ(first, (LargeVector<double>{1, 2, 3}));
  EXPECT_EQ(first.data(), firstData);
  EXPECT_EQ(roomy, LargeVector<std::int32_t>(10, 4));
  EXPECT_EQ(last, (LargeVector<double>{5, 6}));
  EXPECT_EQ(last.data(), lastData);

  SetLargeBufferLimitForTesting(std::nullopt);
  MakeRoomAllOrNothing(RoomFor{first, 200000}, RoomFor{roomy, 400000}, RoomFor{last, 200000});
  EXPECT_GE(first.capacity(), 200000u);
  EXPECT_GE(last.capacity(), 200000u);
  EXPECT_EQ(roomy.data(), roomyData);
  EXPECT_EQ(roomy, LargeVector<std::int32_t>(10, 4));
  // Room made means no allocation up to the counts.
  SetLargeBufferLimitForTesting(LargeBufferBytesHeld());
  first.resize(200000);
  roomy.resize(400000);
  last.resize(200000);
}

// A fresh buffer is brought in by a helper thread while the caller writes it: what the caller
// writes stays written, and a buffer freed at once, its helper still at work, goes cleanly.
TEST_F(LargeBufferTest, BringingAFreshBufferInNeverChangesWhatIsWritten) {
  constexpr std::size_t kWords = std::size_t{48} << 20 >> 3;  // 48 MiB
  const std::size_t heldBefore = LargeBufferBytesHeld();
  for (int round = 0; round < 3; ++round) {
    auto* words = static_cast<std::uint64_t*>(AllocateLargeBuffer(kWords * 8));
    for (std::size_t i = 0; i < kWords; ++i) words[i] = i * 0x9E3779B97F4A7C15ULL;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < kWords; ++i) wrong += words[i] != i * 0x9E3779B97F4A7C15ULL;
    EXPECT_EQ(wrong, 0u);
    FreeLargeBuffer(words, kWords * 8);
    FreeLargeBuffer(AllocateLargeBuffer(kWords * 8), kWords * 8);
  }
  EXPECT_EQ(LargeBufferBytesHeld(), heldBefore);
}

}  // namespace
}  // namespace trelvane
