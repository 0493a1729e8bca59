// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/sample_source.h"

namespace trelvane {

void SampleSource::Read(std::size_t first, std::span<double> out) const {
  for (std::size_t j = 0; j < out.size(); ++j) out[j] = Value(first + j);
}

}  // namespace trelvane
