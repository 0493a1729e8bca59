// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#include <emmintrin.h>
#define TRELVANE_STREAM_STORES 1
#endif

namespace trelvane {

// Stores for large arrays that are written once and not read again soon: a train's samples, a
// run's decisions. A plain store to memory that is not in the cache first reads the line into the
// cache; these go to memory without that read, which halves the memory traffic of writing a
// train. The program reads the values afterwards as usual. Under the address sanitizer
// they are plain stores, which it checks.
inline void StreamStore(double* to, double value) {
#if TRELVANE_STREAM_STORES
  _mm_stream_si64(reinterpret_cast<long long*>(to), std::bit_cast<long long>(value));
#else
  *to = value;
#endif
}

inline void StreamStore(std::int32_t* to, std::int32_t value) {
#if TRELVANE_STREAM_STORES
  _mm_stream_si32(reinterpret_cast<int*>(to), value);
#else
  *to = value;
#endif
}

// to[i] = from[i] for every i, streamed.
inline void StreamCopy(double* to, std::span<const double> from) {
  for (std::size_t i = 0; i < from.size(); ++i) StreamStore(to + i, from[i]);
}

// Orders the streamed stores before every later store, for readers on other threads.
inline void StreamFence() {
#if TRELVANE_STREAM_STORES
  _mm_sfence();
#endif
}

}  // namespace trelvane
