// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trelvane {

// ln Gamma(x) for x > 0, by the C library's reentrant lgamma_r: std::lgamma writes the global
// signgam and is not safe on several threads.
double LogGamma(double x);

}  // namespace trelvane
