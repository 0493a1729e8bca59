// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/finite_range.h"

#include <cstddef>
#include <span>

namespace trelvane {

// The values a chart's sample series shows: Count() samples, sample i standing at x = i. A source
// may store its values or compute each one when it is read; either way a value read twice is the
// same double.
class SampleSource {
 public:
  virtual ~SampleSource() = default;

  virtual std::size_t Count() const = 0;
  // Sample i, for i < Count().
  virtual double Value(std::size_t i) const = 0;
  // out[j] = Value(first + j) for every j; first + out.size() <= Count(). The bulk form, for scans
  // over millions of samples.
  virtual void Read(std::size_t first, std::span<double> out) const;
  // The FiniteRange of all samples when the source knows it without reading them; null otherwise.
  virtual const FiniteRange* KnownRange() const { return nullptr; }
};

}  // namespace trelvane
