// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace trelvane {

// Standard normal deviates by the ziggurat method of Marsaglia and Tsang (2000) with 256 layers of
// equal area under f(x) = exp(-x^2 / 2): a rejection method, so the deviates follow the normal
// distribution exactly up to double rounding, and one 64-bit engine output gives a deviate in about
// 98.5 % of the calls. The output's bits are used independently: bits 0-7 choose the layer, bit 8
// the sign and bits 11-63 the 53-bit uniform position within the layer. Engine must return
// uniformly distributed 64-bit words.
class ZigguratNormal {
 public:
  static constexpr int kLayers = 256;
  // Right edge of the base layer, where the tail starts; it makes the recursion below close the top
  // layer at x = 0.
  static constexpr double kTailStart = 3.654152885361008796;

  template <typename Engine>
  double operator()(Engine& engine) const {
    const std::uint64_t bits = engine();
    return FromWord(bits, engine);
  }

  // The deviate whose first word is `bits`; the rare deviates that need further words draw them
  // from `further`.
  template <typename Engine>
  double FromWord(std::uint64_t bits, Engine& further) const {
    if (Accepts(bits)) [[likely]] {
      return Fast(bits);
    }
    return Rare(further, bits);
  }

  // The common case, decided by the first word alone: the position lies wholly under the curve.
  bool Accepts(std::uint64_t bits) const {
    return (bits >> 11) < tables_.Fast[bits & 0x1FF].Accept;
  }
  // The deviate of a first word that Accepts.
  double Fast(std::uint64_t bits) const {
    // Layer and sign together index the signed edges, which spares flipping the sign afterwards.
    return ToDouble(bits >> 11) * kTwoToMinus53 * tables_.Fast[bits & 0x1FF].SignedX;
  }

  // For layer i = index & 0xFF and the sign bit 8 of the index: accept[i], and x[i] with that sign.
  // Indexed by the first word's low 9 bits; vector code gathers from it.
  struct FastEntry {
    std::uint64_t Accept;
    double SignedX;
  };
  static const FastEntry* FastEntries() { return tables_.Fast.data(); }

  // The outer part of the base layer (the tail beyond kTailStart) and the wedges of the others,
  // retried with fresh draws from `engine` until a point is accepted: the deviate of a first word
  // `bits` that Accepts refuses.
  template <typename Engine>
  double Rare(Engine& engine, std::uint64_t bits) const {
    for (;;) {
      const auto layer = static_cast<int>(bits & 0xFF);
      const std::uint64_t position = bits >> 11;
      const double x = Scaled(position, layer);
      if (position < tables_.Accept[layer]) {
        return Signed(x, bits);
      }
      if (layer == 0) {
        // Marsaglia's tail: exponential proposals beyond kTailStart, uniforms taken from (0, 1].
        double a = 0;
        double b = 0;
        do {
          a = -std::log(1.0 - Uniform53(engine())) / kTailStart;
          b = -std::log(1.0 - Uniform53(engine()));
        } while (b + b < a * a);
        return Signed(kTailStart + a, bits);
      }
      const double y =
          tables_.F[layer] + Uniform53(engine()) * (tables_.F[layer + 1] - tables_.F[layer]);
      if (y < Density(x)) {
        return Signed(x, bits);
      }
      bits = engine();
    }
  }

  static constexpr double kTwoToMinus53 = 0x1p-53;

 private:
  struct Tables {
    // x[i] is the right edge of layer i (x[0] the base layer's pseudo-width, x[256] = 0);
    // f[i] = exp(-x[i]^2 / 2); a position below accept[i] lies wholly under the curve.
    std::array<double, kLayers + 1> X{};
    std::array<double, kLayers + 1> F{};
    std::array<std::uint64_t, kLayers> Accept{};
    std::array<FastEntry, 2 * std::size_t{kLayers}> Fast{};
  };

  static Tables Build() {
    Tables t;
    const double tailArea = std::sqrt(std::acos(-1.0) / 2) * std::erfc(kTailStart / std::sqrt(2.0));
    const double layerArea = kTailStart * Density(kTailStart) + tailArea;
    t.X[0] = layerArea / Density(kTailStart);
    t.X[1] = kTailStart;
    for (int i = 1; i < kLayers - 1; ++i) {
      t.X[i + 1] = std::sqrt(-2 * std::log(layerArea / t.X[i] + Density(t.X[i])));
    }
    t.X[kLayers] = 0;
    for (int i = 0; i <= kLayers; ++i) {
      t.F[i] = Density(t.X[i]);
    }
    for (int i = 0; i < kLayers; ++i) {
      t.Accept[i] = static_cast<std::uint64_t>(t.X[i + 1] / t.X[i] * 0x1p53);
      t.Fast[i] = FastEntry{t.Accept[i], t.X[i]};
      t.Fast[i + kLayers] = FastEntry{t.Accept[i], -t.X[i]};
    }
    return t;
  }

  static double Density(double x) { return std::exp(-0.5 * x * x); }

  // Converted as signed: the value fits in 53 bits, and the signed conversion is one instruction.
  static double ToDouble(std::uint64_t bits53) {
    return static_cast<double>(static_cast<std::int64_t>(bits53));
  }

  static double Uniform53(std::uint64_t bits) { return ToDouble(bits >> 11) * kTwoToMinus53; }

  double Scaled(std::uint64_t position, int layer) const {
    return ToDouble(position) * kTwoToMinus53 * tables_.X[layer];
  }

  // Bit 8 of the draw flips the sign bit; a branch on a random bit would mispredict half the time.
  static double Signed(double magnitude, std::uint64_t bits) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) ^ ((bits & 0x100) << 55));
  }

  inline static const Tables tables_ = Build();
};

}  // namespace trelvane
