// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/normal_lanes.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TRELVANE_HAVE_AVX2_PATH 1
#endif

namespace trelvane {
namespace {

#if TRELVANE_HAVE_AVX2_PATH
bool HasAvx2() {
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  return hasAvx2;
}

__attribute__((target("avx2"))) inline __m256i RotateLeft(__m256i x, int k) {
  return _mm256_or_si256(_mm256_slli_epi64(x, k), _mm256_srli_epi64(x, 64 - k));
}

// A whole number below 2^52 converts exactly by placing it in the mantissa of 2^52.
__attribute__((target("avx2"))) inline __m256d Exactly(__m256i whole) {
  return _mm256_sub_pd(
      _mm256_castsi256_pd(_mm256_or_si256(whole, _mm256_set1_epi64x(0x4330000000000000LL))),
      _mm256_set1_pd(0x1p52));
}
#endif

}  // namespace

void NormalLanes::Seed(const Xoshiro256PlusPlus::State& state) {
  Xoshiro256PlusPlus engine(state);
  for (Xoshiro256PlusPlus& lane : lanes_) {
    lane = engine;
    engine.Jump();
  }
  further_ = engine;
  next_ = 0;
}

void NormalLanes::Fill(std::span<double> out, double mean, double deviation) {
  std::size_t i = 0;
  // One at a time up to lane 0, so that the groups below start there.
  for (; i < out.size() && next_ != 0; ++i) out[i] = mean + deviation * Next();
#if TRELVANE_HAVE_AVX2_PATH
  if (HasAvx2()) i += FillGroupsAvx2(out.subspan(i), mean, deviation);
#endif
  for (; i < out.size(); ++i) out[i] = mean + deviation * Next();
}

#if TRELVANE_HAVE_AVX2_PATH
// The fast path of the ziggurat for four deviates per step, exactly as ZigguratNormal::Fast
// computes it lane by lane (the same double operations in the same order, and no fused
// multiply-add), then mean + deviation * z. A rejected lane's word is kept, and once a chunk is
// done the rejected deviates are finished one by one in order from the fifth stream, as Next would
// have finished them.
__attribute__((target("avx2"))) std::size_t NormalLanes::FillGroupsAvx2(std::span<double> out,
                                                                        double mean,
                                                                        double deviation) {
  constexpr std::size_t kChunk = 512;
  const std::size_t total = out.size() - out.size() % kLanes;
  // The lanes' states, transposed: word w of the four streams in one register.
  alignas(32) std::uint64_t words[4][kLanes];
  for (std::size_t lane = 0; lane < kLanes; ++lane) {
    const Xoshiro256PlusPlus::State& state = lanes_[lane].CurrentState();
    for (std::size_t w = 0; w < 4; ++w) words[w][lane] = state[w];
  }
  __m256i s0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[0]));
  __m256i s1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[1]));
  __m256i s2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[2]));
  __m256i s3 = _mm256_load_si256(reinterpret_cast<const __m256i*>(words[3]));
  // The table entries are 16 bytes, accept then signedX: gathered at twice the index, in 8-byte
  // units, and one unit further.
  const auto* table = reinterpret_cast<const long long*>(ZigguratNormal::FastEntries());
  const auto* tableX = reinterpret_cast<const double*>(table + 1);
  const __m256i indexMask = _mm256_set1_epi64x(0x1FF);
  // The 53-bit position converts as twice its upper 52 bits plus its lowest bit.
  const __m256i lowestBit = _mm256_set1_epi64x(1);
  const __m256d two = _mm256_set1_pd(2.0);
  const __m256d scale = _mm256_set1_pd(ZigguratNormal::kTwoToMinus53);
  const __m256d meanVector = _mm256_set1_pd(mean);
  const __m256d deviationVector = _mm256_set1_pd(deviation);

  std::array<std::uint32_t, kChunk> rejectedAt;
  alignas(32) std::array<std::uint64_t, kChunk> rejectedBits;
  for (std::size_t chunkStart = 0; chunkStart < total; chunkStart += kChunk) {
    const std::size_t chunkEnd = std::min(total, chunkStart + kChunk);
    std::size_t rejected = 0;
    for (std::size_t i = chunkStart; i < chunkEnd; i += kLanes) {
      // xoshiro256++, four streams at once.
      const __m256i bits = _mm256_add_epi64(RotateLeft(_mm256_add_epi64(s0, s3), 23), s0);
      const __m256i shifted = _mm256_slli_epi64(s1, 17);
      s2 = _mm256_xor_si256(s2, s0);
      s3 = _mm256_xor_si256(s3, s1);
      s1 = _mm256_xor_si256(s1, s2);
      s0 = _mm256_xor_si256(s0, s3);
      s2 = _mm256_xor_si256(s2, shifted);
      s3 = RotateLeft(s3, 45);

      const __m256i index = _mm256_slli_epi64(_mm256_and_si256(bits, indexMask), 1);
      const __m256i accept = _mm256_i64gather_epi64(table, index, 8);
      const __m256d signedX = _mm256_i64gather_pd(tableX, index, 8);
      const __m256i position = _mm256_srli_epi64(bits, 11);
      // Both below 2^53, so the signed comparison is the unsigned one.
      const __m256i accepted = _mm256_cmpgt_epi64(accept, position);
      const __m256d whole =
          _mm256_add_pd(_mm256_mul_pd(Exactly(_mm256_srli_epi64(position, 1)), two),
                        Exactly(_mm256_and_si256(position, lowestBit)));
      const __m256d z = _mm256_mul_pd(_mm256_mul_pd(whole, scale), signedX);
      _mm256_storeu_pd(out.data() + i,
                       _mm256_add_pd(meanVector, _mm256_mul_pd(deviationVector, z)));
      const int acceptedLanes = _mm256_movemask_pd(_mm256_castsi256_pd(accepted));
      if (acceptedLanes != 0xF) [[unlikely]] {
        alignas(32) std::uint64_t laneBits[kLanes];
        _mm256_store_si256(reinterpret_cast<__m256i*>(laneBits), bits);
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
          if ((acceptedLanes >> lane) & 1) continue;
          rejectedAt[rejected] = static_cast<std::uint32_t>(i + lane);
          rejectedBits[rejected] = laneBits[lane];
          ++rejected;
        }
      }
    }
    for (std::size_t r = 0; r < rejected; ++r) {
      out[rejectedAt[r]] = mean + deviation * normal_.Rare(further_, rejectedBits[r]);
    }
  }

  _mm256_store_si256(reinterpret_cast<__m256i*>(words[0]), s0);
  _mm256_store_si256(reinterpret_cast<__m256i*>(words[1]), s1);
  _mm256_store_si256(reinterpret_cast<__m256i*>(words[2]), s2);
  _mm256_store_si256(reinterpret_cast<__m256i*>(words[3]), s3);
  for (std::size_t lane = 0; lane < kLanes; ++lane) {
    lanes_[lane].Seed({words[0][lane], words[1][lane], words[2][lane], words[3][lane]});
  }
  return total;
}
#else
std::size_t NormalLanes::FillGroupsAvx2(std::span<double>, double, double) { return 0; }
#endif

}  // namespace trelvane
