// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/window/theory_page.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace trelvane {

// The seed of a window's generations and curve runs, as the Theory page's "Seed" group sets it:
// "Use this seed for every generation" checked puts the seed typed in "Seed :" in force, the
// page shows the seed of the last generation, and checking the box with "Seed :" empty takes that
// seed. The Simulation page's "Draw Signals" and "Simulate" and the Curves page's "Run" all ask
// here, so they read the box and refuse a bad seed the same way.
class SeedPolicy {
 public:
  // Reads and writes the seed controls of `page`, which must outlive it.
  explicit SeedPolicy(TheoryPage& page) : page_(page) {}

  // "Use this seed for every generation" checked: an empty "Seed :" takes the last generation's
  // seed, when there has been one.
  void UseSeedChecked(bool checked);

  // Runs a generation (`generate`, which reseeds the program's generator at most once) with the
  // page's seed in force while the box is checked, and shows the seed the generation used.
  // Returns false, with the message shown and nothing generated, when the box is checked and
  // "Seed :" does not hold a whole number of 64 bits.
  bool Generate(const std::function<void()>& generate);

  // The seed of a curve run: the page's while the box is checked, else a fresh one
  // (FreshSeed). The program's generator is not reseeded and the last generation's seed stays.
  // Nothing, with the message shown, when the box is checked and "Seed :" does not hold a whole
  // number of 64 bits.
  std::optional<std::uint64_t> SeedForRun();

 private:
  // The seed the box puts in force: std::nullopt in `seed` while it is unchecked. False, with
  // the message shown, when the box is checked and "Seed :" is not a seed.
  bool ReadSeedInForce(std::optional<std::uint64_t>& seed);

  TheoryPage& page_;
  std::optional<std::uint64_t> lastSeed_;  // the seed of the last generation
};

}  // namespace trelvane
