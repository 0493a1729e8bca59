// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace trelvane::testing {

// A valid text after one to three random edits, each replacing a byte, inserting one or erasing
// up to four: what a reader of hostile files is fuzzed with. Half the bytes written are any byte,
// half are drawn from `alphabet`, so that many mutants still parse and reach the checks beyond.
inline std::string Mutated(std::string text, std::mt19937_64& random, std::string_view alphabet) {
  const int mutations = 1 + static_cast<int>(random() % 3);
  for (int m = 0; m < mutations && !text.empty(); ++m) {
    const std::size_t at = random() % text.size();
    const auto byte = static_cast<char>(random() % 2 == 0 ? random() % 256
                                                          : alphabet[random() % alphabet.size()]);
    switch (random() % 3) {
      case 0:
        text[at] = byte;
        break;
      case 1:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte);
        break;
      default:
        text.erase(at, 1 + random() % 4);
    }
  }
  return text;
}

// Reads `rounds` mutants of `valid` with `read`: a mutant read must pass `accepted` (a gtest
// assertion on the result), a refused one must name a line and a reason. Returns how many were
// read, so that a caller can see that the mutants reached the checks beyond the syntax.
template <class Read, class Accepted>
int ReadMutants(const std::string& valid, std::string_view alphabet, std::uint64_t seed, Read read,
                Accepted accepted, int rounds = 20000) {
  std::mt19937_64 random(seed);
  int readCount = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string text = Mutated(valid, random, alphabet);
    const auto result = read(text);
    if (result.Ok) {
      ++readCount;
      accepted(result, text);
    } else {
      EXPECT_GE(result.Error.Line, 1) << text;
      EXPECT_FALSE(result.Error.Reason.empty()) << text;
    }
    if (::testing::Test::HasFailure()) break;
  }
  return readCount;
}

}  // namespace trelvane::testing
