// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pulse_train.h"
#include "common/core/sample_source.h"

#include <cstddef>
#include <memory>
#include <span>

namespace trelvane {

// The three views of a DrawnTrain: the signal and the received train are computed from the pulse
// values and the noise on demand, sample i of the received train as pulseValues[i / pulseLength] +
// noise[i], the very addition the generation makes, so both come out exactly as generated while a
// drawing stores 1 + 1 / pulseLength doubles per sample instead of 3. Each view keeps the train
// alive and reads it when asked, so it shows whatever the train holds at that moment.
class DrawnSignal final : public SampleSource {
 public:
  explicit DrawnSignal(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->Noise.size(); }
  double Value(std::size_t i) const override;
  void Read(std::size_t first, std::span<double> out) const override;
  const FiniteRange* KnownRange() const override { return &train_->SignalRange; }

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

class DrawnNoise final : public SampleSource {
 public:
  explicit DrawnNoise(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->Noise.size(); }
  double Value(std::size_t i) const override { return train_->Noise[i]; }
  void Read(std::size_t first, std::span<double> out) const override;
  const FiniteRange* KnownRange() const override { return &train_->NoiseRange; }

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

class DrawnReceived final : public SampleSource {
 public:
  explicit DrawnReceived(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->Noise.size(); }
  double Value(std::size_t i) const override;
  void Read(std::size_t first, std::span<double> out) const override;
  const FiniteRange* KnownRange() const override { return &train_->ReceivedRange; }

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

}  // namespace trelvane
