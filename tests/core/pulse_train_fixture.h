// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the two projects' simulation core tests share: the arrays a run fills, and the generator
// returned to its clock seed after every test.

#include "common/core/pulse_detection.h"
#include "common/core/random_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace trelvane {

// Standard normal distribution function.
inline double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

class PulseTrainTest : public ::testing::Test {
 protected:
  void TearDown() override { SetRandomizeSeedForTesting(std::nullopt); }

  SampleArray signal;
  SampleArray received;
  SampleArray noise;
  DecisionArray decisions;
  DecisionArray reconstructed;
};

}  // namespace trelvane
