// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How far apart two screen colours look, to people with normal colour vision and to people with
// each of the three dichromacies: enough colour science for the palette tests, and nothing the
// program itself needs. Colours are 8-bit sRGB; distances are CIEDE2000 in CIELAB under D65.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace trelvane::colour_vision {

struct Rgb8 {
  int R = 0;
  int G = 0;
  int B = 0;
};

struct Lab {
  double L = 0;
  double A = 0;
  double B = 0;
};

using Matrix3 = std::array<std::array<double, 3>, 3>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia,
                                                Vision::Deuteranopia, Vision::Tritanopia};

inline const char* VisionName(Vision vision) {
  switch (vision) {
    case Vision::Normal:
      return "normal vision";
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
  }
  return "";
}

// Machado, Oliveira and Fernandes (2009), severity 1.0: linear RGB in, linear RGB out.
inline const Matrix3 kProtanopia{{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
inline const Matrix3 kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
inline const Matrix3 kTritanopia{{{1.255528, -0.076749, -0.178779},
                                  {-0.078411, 0.930809, 0.147602},
                                  {0.004733, 0.691367, 0.303900}}};

// One sRGB channel (0 to 1) in linear light.
inline double Linearise(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// A colour in linear light, each channel 0 to 1.
struct LinearRgb {
  double R = 0;
  double G = 0;
  double B = 0;
};

inline LinearRgb ToLinear(Rgb8 colour) {
  return {Linearise(colour.R / 255.0), Linearise(colour.G / 255.0), Linearise(colour.B / 255.0)};
}

// The colour as a dichromat of the given kind sees it: the simulation works in linear light, and
// what falls outside the screen's gamut is clamped to it, as a screen would. The result stays in
// floating point: encoding it as sRGB and decoding it again for CIELAB changes nothing unless it
// is rounded to 8 bits, which would move the distances by a few tenths (red against green under
// protanopia: 7.55 instead of 7.70).
inline LinearRgb Simulate(LinearRgb colour, Vision vision) {
  if (vision == Vision::Normal) return colour;
  const Matrix3& m = vision == Vision::Protanopia     ? kProtanopia
                     : vision == Vision::Deuteranopia ? kDeuteranopia
                                                      : kTritanopia;
  const std::array<double, 3> in{colour.R, colour.G, colour.B};
  std::array<double, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    const double linear = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    out[row] = std::fmin(1.0, std::fmax(0.0, linear));
  }
  return {out[0], out[1], out[2]};
}

// CIELAB under the D65 white of sRGB.
inline Lab ToLab(LinearRgb colour) {
  const double x = (0.4124564 * colour.R + 0.3575761 * colour.G + 0.1804375 * colour.B) / 0.95047;
  const double y = 0.2126729 * colour.R + 0.7151522 * colour.G + 0.0721750 * colour.B;
  const double z = (0.0193339 * colour.R + 0.1191920 * colour.G + 0.9503041 * colour.B) / 1.08883;
  const auto f = [](double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 with kL = kC = kH = 1, following Sharma, Wu and Dalal (2005), whose test pairs the
// tests check it against.
inline double DeltaE2000(Lab first, Lab second) {
  constexpr double kPi = std::numbers::pi;
  const auto degrees = [](double angle) { return angle * 180 / kPi; };
  const auto radians = [](double angle) { return angle * kPi / 180; };
  const double c1 = std::hypot(first.A, first.B);
  const double c2 = std::hypot(second.A, second.B);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * first.A;
  const double a2 = (1 + g) * second.A;
  const double cp1 = std::hypot(a1, first.B);
  const double cp2 = std::hypot(a2, second.B);
  // A hue of a neutral colour is undefined: it is taken as 0.
  const auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double hp1 = hue(first.B, a1);
  const double hp2 = hue(second.B, a2);

  const double dLp = second.L - first.L;
  const double dCp = cp2 - cp1;
  double dhp = 0;
  if (cp1 * cp2 != 0) {
    dhp = hp2 - hp1;
    if (dhp > 180) dhp -= 360;
    if (dhp < -180) dhp += 360;
  }
  const double dHp = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dhp / 2));

  const double lpMean = (first.L + second.L) / 2;
  const double cpMean = (cp1 + cp2) / 2;
  double hpMean = hp1 + hp2;
  if (cp1 * cp2 != 0) {
    if (std::abs(hp1 - hp2) <= 180) {
      hpMean /= 2;
    } else {
      hpMean = hp1 + hp2 < 360 ? (hp1 + hp2 + 360) / 2 : (hp1 + hp2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(radians(hpMean - 30)) +
                   0.24 * std::cos(radians(2 * hpMean)) + 0.32 * std::cos(radians(3 * hpMean + 6)) -
                   0.20 * std::cos(radians(4 * hpMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hpMean - 275) / 25, 2));
  const double cpMean7 = std::pow(cpMean, 7);
  const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
  const double lOffset2 = (lpMean - 50) * (lpMean - 50);
  const double sl = 1 + 0.015 * lOffset2 / std::sqrt(20 + lOffset2);
  const double sc = 1 + 0.045 * cpMean;
  const double sh = 1 + 0.015 * cpMean * t;
  const double rt = -std::sin(radians(2 * dTheta)) * rc;
  const double l = dLp / sl;
  const double c = dCp / sc;
  const double h = dHp / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// How far apart the two colours look to someone of the given vision.
inline double SeenDistance(Rgb8 first, Rgb8 second, Vision vision) {
  return DeltaE2000(ToLab(Simulate(ToLinear(first), vision)),
                    ToLab(Simulate(ToLinear(second), vision)));
}

}  // namespace trelvane::colour_vision
