#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "common/core/pulse_train.h"
#include "common/core/sample_source.h"

namespace trelvane {

// What a drawing keeps of the train it drew, for the charts to show after the window's Signal and
// Received have moved on to later runs: the noise, one double per sample, and the signal as one
// value per pulse. The signal and the received train are computed from these on demand: sample i
// of the signal is pulseValues[i / pulseLength], and of the received train that value plus
// noise[i], the very addition the generation makes, so both come out exactly as generated while
// the drawing stores 1 + 1 / pulseLength doubles per sample instead of 3.
struct DrawnTrain {
  SampleArray noise;
  SampleArray pulseValues;
  int pulseLength = 1;
};

// The three views of a drawn train. Each keeps the train alive and reads it when asked, so it
// shows whatever the train holds at that moment.
class DrawnSignal final : public SampleSource {
 public:
  explicit DrawnSignal(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->noise.size(); }
  double Value(std::size_t i) const override;
  void Read(std::size_t first, std::span<double> out) const override;

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

class DrawnNoise final : public SampleSource {
 public:
  explicit DrawnNoise(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->noise.size(); }
  double Value(std::size_t i) const override { return train_->noise[i]; }
  void Read(std::size_t first, std::span<double> out) const override;

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

class DrawnReceived final : public SampleSource {
 public:
  explicit DrawnReceived(std::shared_ptr<const DrawnTrain> train) : train_(std::move(train)) {}
  std::size_t Count() const override { return train_->noise.size(); }
  double Value(std::size_t i) const override;
  void Read(std::size_t first, std::span<double> out) const override;

 private:
  std::shared_ptr<const DrawnTrain> train_;
};

}  // namespace trelvane
