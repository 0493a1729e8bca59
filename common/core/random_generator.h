// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace trelvane {

// The program's one pseudo-random generator, shared by every window. It is used from the
// user-interface thread only and therefore has no lock. Until the first Randomize() it runs from
// a fixed default seed; every signal generation reseeds it.
//
// It holds three independent streams, reseeded together: the normal deviates of whole trains
// (FillGauss), single normal deviates (RandomGauss, as a resend takes them) and uniform integers
// (RandomInt, as on-off pulses take them). Each stream gives its values in order, and what one
// stream draws never moves another: a train's noise is the same whether its pulses or resends are
// drawn after all of it or block by block in between, so a generation can build the train and
// decide it in one pass over memory.

// Reseeds the generator. Every reseed starts from a 64-bit seed, and reseeding from the same
// seed starts the same sequence; LastSeed() tells which seed the last reseed used, so a run can
// be repeated. The seed is, in this order of precedence: the one-shot seed given to
// UseSeedForNextReseed, the seed for testing, or one derived from the system clock
// (nanoseconds) mixed with a count of reseeds, so that two reseeds within one clock tick still
// start different sequences.
void Randomize();

// A fresh seed from the clock, made as Randomize() makes one (two calls within one clock tick
// still differ), for work that draws from generators of its own: the program's generator is not
// reseeded and the seed for testing does not apply. From the user-interface thread only.
std::uint64_t FreshSeed();

// The seed the last Randomize() used (0 before the first).
std::uint64_t LastSeed();

// How many times Randomize() has run: a caller tells by it whether a generation reseeded.
std::uint64_t ReseedCount();

// Makes the next Randomize(), and only the next, start from `seed`; std::nullopt withdraws a
// seed not yet used.
void UseSeedForNextReseed(std::optional<std::uint64_t> seed);

// A uniformly distributed integer 0..n-1 without modulo bias. n must be >= 1.
int RandomInt(int n);

// out[i] = RandomInt(n) for i = 0, 1, ... in order: the same numbers as out.size() calls, only
// faster. n must be >= 1.
void FillRandomInt(std::span<int> out, int n);

// mean + deviation * z with z a fresh standard normal deviate from the stream of single deviates
// (ziggurat rejection sampling, an exact method). A deviation of 0 gives mean exactly; a negative
// deviation is used as given, which yields the same distribution as its absolute value.
double RandomGauss(double mean, double deviation);

// out[i] = mean + deviation * z_i for i = 0, 1, ... in order, one deviate per element, from the
// stream of whole trains (NormalLanes): consecutive calls continue one sequence, however the
// elements are split between them.
void FillGauss(std::span<double> out, double mean, double deviation);

// Test seam: while a value is set, Randomize() seeds from it instead of the clock (a one-shot
// seed still comes first); std::nullopt returns to the clock. The program itself never calls
// this.
void SetRandomizeSeedForTesting(std::optional<std::uint64_t> seed);

}  // namespace trelvane
