// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The coverage tests' rule: of kCoveragePoints independent 95 % intervals, between kLeastCovered
// and kMostCovered hold the exact value, 380 +- 4 binomial standard deviations (4.4 each), so a
// correct interval fails it about once in 16,000 runs.

namespace trelvane::testing {

inline constexpr int kCoveragePoints = 400;
inline constexpr int kLeastCovered = 363;
inline constexpr int kMostCovered = 397;

}  // namespace trelvane::testing
