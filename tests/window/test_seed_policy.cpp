// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed box's rules on a Theory page of their own: a curve run takes the box's seed without
// touching the program's generator, and a generation leaves its seed to no later one.
#include "common/core/random_generator.h"
#include "common/window/seed_policy.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace trelvane::testing {
namespace {

class SeedPolicyTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{PointLocale()};
  MessageRecorder messages_;
  TheoryPage page_{{QStringLiteral("Pe")}, 600};
  SeedPolicy policy_{page_};
};

// The seed of a curve run is the box's while it is checked and a fresh one otherwise; either way
// the program's generator is not reseeded, the next generation does not start from it, and the
// page's "last generation" stays.
TEST_F(SeedPolicyTest, ACurveRunsSeedLeavesTheGenerationsAlone) {
  const std::uint64_t reseeds = ReseedCount();
  const std::optional<std::uint64_t> fresh = policy_.SeedForRun();
  ASSERT_TRUE(fresh.has_value());
  EXPECT_NE(policy_.SeedForRun(), fresh);

  page_.EditSeed->setText(QStringLiteral(" 42 "));
  page_.CheckBoxUseSeed->setChecked(true);
  EXPECT_EQ(policy_.SeedForRun(), 42U);
  EXPECT_EQ(ReseedCount(), reseeds);
  Randomize();
  EXPECT_NE(LastSeed(), 42U);
  EXPECT_EQ(page_.LabelLastSeed->text(), "Seed of the last generation = -");

  page_.EditSeed->setText(QStringLiteral("4 2"));
  EXPECT_EQ(policy_.SeedForRun(), std::nullopt);
  EXPECT_EQ(
      messages_.Messages(),
      QStringList{"'4 2' is not a valid seed: a whole number from 0 to 18446744073709551615"});
}

// A generation that stops before it reseeds (a refused sample count) shows no seed and leaves the
// box's seed to no later generation; one that reseeds shows its seed, which an emptied box takes
// back when it is checked again.
TEST_F(SeedPolicyTest, AGenerationUsesTheBoxsSeedOnlyItself) {
  page_.EditSeed->setText(QStringLiteral("42"));
  page_.CheckBoxUseSeed->setChecked(true);
  EXPECT_TRUE(policy_.Generate([] {}));
  EXPECT_EQ(page_.LabelLastSeed->text(), "Seed of the last generation = -");
  page_.CheckBoxUseSeed->setChecked(false);
  EXPECT_TRUE(policy_.Generate([] { Randomize(); }));
  EXPECT_NE(LastSeed(), 42U);
  EXPECT_EQ(page_.LabelLastSeed->text(),
            "Seed of the last generation = " + QString::number(LastSeed()));

  page_.EditSeed->setText(QStringLiteral("7"));
  page_.CheckBoxUseSeed->setChecked(true);
  EXPECT_TRUE(policy_.Generate([] { Randomize(); }));
  EXPECT_EQ(LastSeed(), 7U);
  EXPECT_EQ(page_.LabelLastSeed->text(), "Seed of the last generation = 7");
  page_.CheckBoxUseSeed->setChecked(false);
  page_.EditSeed->clear();
  policy_.UseSeedChecked(true);
  EXPECT_EQ(page_.EditSeed->text(), "7");
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

}  // namespace
}  // namespace trelvane::testing
