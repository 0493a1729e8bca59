// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// Clears the upper halves of the AVX registers where the processor has them.
//
// Our numeric code is compiled for plain SSE2, while the C library picks AVX/FMA versions of
// exp and friends at run time. When some other code of the process (a GUI library, a lazily
// bound symbol) has left the upper register halves dirty, every switch between the two
// encodings costs a state transition: the density grids' 2001 calls of exp then run about
// eight times slower. A loop that calls exp thousands of times clears the state first.
inline void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) __asm__ volatile("vzeroupper");
#endif
}

}  // namespace trelvane
