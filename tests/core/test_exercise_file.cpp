// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise files: an exercise written and read back is the same exercise whatever the locale, a
// table of wrong and hostile files each refused with the line and the field it names, and mutated
// files that are read within their rules or refused, never anything between.
#include "common/core/exercise_file.h"
#include "scoped_c_locale.h"
#include "text_mutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <variant>

namespace trelvane {
namespace {

// A schema of each kind of rule, as a window would give it.
const ExerciseSchema kSchema{
    .Pages = {"System", "Simulation", "Theory", "Curves"},
    .Settings = {{.Name = "Std", .Minimum = 0.5, .Maximum = 15, .Step = 0.01},
                 {.Name = "StdS", .Minimum = -1e6, .Maximum = 1e6},
                 {.Name = "Samples", .Kind = SettingKind::Integer, .Minimum = 10, .Maximum = 5e6},
                 {.Name = "UseSeed", .Kind = SettingKind::Bool},
                 {.Name = "Seed", .Kind = SettingKind::Seed}},
};

// Gives the address of the namespace constant, so the pointer outlives the call. Every project
// number but 1 gets null, which is why the valid exercises of these tests are all of project 1.
const ExerciseSchema* SchemaOf(int project) { return project == 1 ? &kSchema : nullptr; }

// Binds the schema lookup, so that the tests need only a text and the mutation test can pass this
// on as its reader.
ExerciseReadResult Read(std::string_view text) { return ReadExercise(text, SchemaOf); }

TEST(ExerciseFileTest, WrittenExercisesReadBackTheSameInAnyLocale) {
  const Exercise exercise{
      .Project = 1,
      .Page = "Theory",
      .Settings = {{"Std", 1.41},
                   {"StdS", 0.1},
                   {"Samples", 5e6},
                   {"UseSeed", true},
                   {"Seed", std::uint64_t{18446744073709551615ULL}}},
  };
  // Written before the locale changes below: this is the reference with decimal points that the
  // second writing must match byte for byte.
  const std::string pointText = WriteExercise(exercise);
  // German writes 0.1 as 0,1. Both the second writing and the reading happen while this object
  // lives, so number formatting or parsing that followed the C locale would show up in either
  // direction.
  const testing::ScopedCLocale comma("de_DE.UTF-8");
  EXPECT_EQ(WriteExercise(exercise), pointText);
  EXPECT_NE(pointText.find("\"StdS\": 0.1"), std::string::npos) << pointText;
  // The seed is 2^64 - 1, the largest there is. A double holds whole numbers exactly only up to
  // 2^53 and would round it to 2^64, hence the quotes around it in the file.
  EXPECT_NE(pointText.find("\"Seed\": \"18446744073709551615\""), std::string::npos);
  const ExerciseReadResult read = Read(pointText);
  ASSERT_TRUE(read.Ok) << ExerciseErrorText(read.Error);
  // Exact equality, with no tolerance: 1.41 and 0.1 must come back as the very same doubles.
  EXPECT_EQ(read.Value, exercise);
}

TEST(ExerciseFileTest, WrongAndHostileFilesAreRefusedNamingLineAndField) {
  const auto file = [](std::string_view settings, std::string_view top = "") {
    return std::string(
               "{\n\"format\": \"trelvane-exercise\",\n\"version\": 1,\n\"project\": 1,\n") +
           std::string(top) + "\"settings\": {\n" + std::string(settings) + "\n}\n}\n";
  };
  struct Case {
    std::string Text;
    std::string Message;
  };
  const std::string range = "\"Std\" must be a number from 0.5 to 15 in steps of 0.01";
  for (const Case& each : {
           Case{file("\"Std\": 20"), "Line 6: " + range},
           Case{file("\"Std\": 0.4999"), "Line 6: " + range},
           Case{file("\"Std\": 1.415"), "Line 6: " + range},
           Case{file("\"Std\": \"1.41\""), "Line 6: " + range},
           Case{file("\"Std\": null"), "Line 6: " + range},
           Case{file("\"UseSeed\": true,\n\"Samples\": 10.5"),
                "Line 7: \"Samples\" must be a whole number from 10 to 5000000"},
           Case{file("\"Samples\": 5000001"),
                "Line 6: \"Samples\" must be a whole number from 10 to 5000000"},
           Case{file("\"UseSeed\": 1"), "Line 6: \"UseSeed\" must be true or false"},
           Case{file("\"Seed\": 12"),
                "Line 6: \"Seed\" must be a whole number from 0 to 18446744073709551615 in quotes"},
           Case{file("\"Seed\": \"18446744073709551616\""),
                "Line 6: \"Seed\" must be a whole number from 0 to 18446744073709551615 in quotes"},
           Case{file("\"Seed\": \"-1\""),
                "Line 6: \"Seed\" must be a whole number from 0 to 18446744073709551615 in quotes"},
           Case{file("\"Seed\": \" 7\""),
                "Line 6: \"Seed\" must be a whole number from 0 to 18446744073709551615 in quotes"},
           Case{file("\"Run\": \"rm -rf /\""), "Line 6: \"Run\" is not a setting of Project #1"},
           Case{file("", "\"page\": \"Nope\",\n"),
                "Line 5: \"page\" must be one of \"System\", \"Simulation\", \"Theory\", "
                "\"Curves\""},
           Case{file("", "\"command\": \"x\",\n"),
                "Line 5: \"command\" is not part of an exercise"},
           Case{"{\"format\": \"trelvane-exercise\", \"version\": 2, \"project\": 1}",
                "Line 1: \"version\" must be 1, the version this program reads"},
           Case{"{\"format\": \"trelvane-exercise\", \"version\": \"1\", \"project\": 1}",
                "Line 1: \"version\" must be 1, the version this program reads"},
           Case{"{\"format\": \"trelvane-exercise\", \"version\": 1, \"project\": 3}",
                "Line 1: \"project\" must be 1 or 2"},
           Case{"{\"format\": \"trelvane-exercise\", \"version\": 1, \"project\": 1.5}",
                "Line 1: \"project\" must be 1 or 2"},
           Case{"{\"format\": \"trelvane-exercise\", \"version\": 1}",
                "Line 1: \"project\" must be 1 or 2"},
           Case{"{\"version\": 1, \"project\": 1}",
                "Line 1: \"format\" must be \"trelvane-exercise\""},
           Case{"[\"trelvane-exercise\"]", "Line 1: an exercise must be a JSON object"},
           Case{"{\n\"format\": \"trelvane-exercise\",\n\"version\": 1,\n\"project\": 1,\n"
                "\"settings\": []\n}",
                "Line 5: \"settings\" must be an object"},
       }) {
    const ExerciseReadResult read = Read(each.Text);
    EXPECT_FALSE(read.Ok) << each.Text;
    EXPECT_EQ(ExerciseErrorText(read.Error), each.Message) << each.Text;
  }
  // What the JSON reader refuses keeps its line: not JSON, truncated, a duplicate field.
  for (const auto& [text, line] :
       {std::pair{std::string("exercise"), 1}, std::pair{file("\"Std\": 1.41").substr(0, 70), 5},
        std::pair{file("\"Std\": 1.41,\n\"Std\": 2"), 7}}) {
    const ExerciseReadResult read = Read(text);
    EXPECT_FALSE(read.Ok) << text;
    EXPECT_EQ(read.Error.Line, line) << text;
    EXPECT_FALSE(read.Error.Reason.empty());
  }
}

// Whether a read value keeps to its rule: what a window may apply without a second look.
bool WithinItsRule(const Setting& setting) {
  const auto rule =
      std::find_if(kSchema.Settings.begin(), kSchema.Settings.end(),
                   [&](const SettingRule& each) { return each.Name == setting.Name; });
  // A name without a rule fails, so a setting the schema doesn't know can't slip through.
  if (rule == kSchema.Settings.end()) return false;
  switch (rule->Kind) {
    case SettingKind::Number:
    // Both kinds are held as a double, so one check of type and range serves them.
    case SettingKind::Integer: {
      const double* x = std::get_if<double>(&setting.Value);
      // The null test comes first because get_if gives null for another type. A NaN fails both
      // comparisons and so counts as outside.
      return x && *x >= rule->Minimum && *x <= rule->Maximum;
    }
    case SettingKind::Bool:
      return std::holds_alternative<bool>(setting.Value);
    // Every 64-bit value is a valid seed, so holding the right type is enough.
    case SettingKind::Seed:
      return std::holds_alternative<std::uint64_t>(setting.Value);
  }
  return false;
}

TEST(ExerciseFileTest, MutatedFilesAreReadWithinTheRulesOrRefused) {
  // One setting for each rule of the schema, so that mutations can strike every kind of value.
  const std::string valid = WriteExercise({.Project = 1,
                                           .Page = "Curves",
                                           .Settings = {{"Std", 2.0},
                                                        {"StdS", -3.25},
                                                        {"Samples", 10000.0},
                                                        {"UseSeed", false},
                                                        {"Seed", std::uint64_t{42}}}});
  const int read =
      testing::ReadMutants(valid, "0123456789", 20261217, Read,
                           [](const ExerciseReadResult& result, const std::string& text) {
                             // The mutated text goes into the failure message, so that a failing
                             // mutant can be reproduced by itself.
                             for (const Setting& setting : result.Value.Settings) {
                               EXPECT_TRUE(WithinItsRule(setting)) << text;
                             }
                           });
  // With no mutant read, the checks above could pass without having looked at a single setting.
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace trelvane
