// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/drawn_train.h"

#include <algorithm>

namespace trelvane {
namespace {

// out[j] = the signal of sample first + j, filled pulse by pulse.
void ReadSignal(const DrawnTrain& train, std::size_t first, std::span<double> out) {
  // PulseLength must be at least 1, as it divides every sample index below.
  const auto length = static_cast<std::size_t>(train.PulseLength);
  std::size_t j = 0;
  while (j < out.size()) {
    const std::size_t sample = first + j;
    const std::size_t pulseEnd = (sample / length + 1) * length;
    // Cuts the last pulse short where out ends. With length 4 and first 6, sample 6 lies in pulse
    // 1, which ends at 8, so out[0] and out[1] take PulseValues[1] and the next round starts at
    // sample 8.
    const std::size_t end = std::min(out.size(), pulseEnd - first);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(j),
              out.begin() + static_cast<std::ptrdiff_t>(end), train.PulseValues[sample / length]);
    j = end;
  }
}

}  // namespace

double DrawnSignal::Value(std::size_t i) const {
  return train_->PulseValues[i / static_cast<std::size_t>(train_->PulseLength)];
}

void DrawnSignal::Read(std::size_t first, std::span<double> out) const {
  ReadSignal(*train_, first, out);
}

void DrawnNoise::Read(std::size_t first, std::span<double> out) const {
  // No bounds are checked: first + out.size() must not exceed the noise's size.
  std::copy_n(train_->Noise.begin() + static_cast<std::ptrdiff_t>(first), out.size(), out.begin());
}

double DrawnReceived::Value(std::size_t i) const {
  return train_->PulseValues[i / static_cast<std::size_t>(train_->PulseLength)] + train_->Noise[i];
}

void DrawnReceived::Read(std::size_t first, std::span<double> out) const {
  // The signal is written first and the noise added in place, so no second buffer is needed.
  ReadSignal(*train_, first, out);
  const double* noise = train_->Noise.data() + first;
  for (std::size_t j = 0; j < out.size(); ++j) out[j] += noise[j];
}

}  // namespace trelvane
