// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's MIME type knows an exercise file by its content as well as by its name: the magic
// of packaging's MIME package must find the first member as WriteExercise lays it out, within the
// bytes it searches, or a renamed exercise would be shown as plain JSON.
#include "common/core/exercise_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace trelvane {
namespace {

// A string match of the magic: it holds when `Value` starts at an offset from `First` to `Last`.
struct StringMatch {
  std::string Value;
  std::size_t First = 0;
  std::size_t Last = 0;
};

std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size())) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

std::vector<StringMatch> StringMatchesOfThePackage() {
  std::ifstream file(TRELVANE_MIME_PACKAGE);
  std::stringstream text;
  text << file.rdbuf();
  const std::string xml = text.str();
  static const std::regex match(
      R"re(<match type="string" value="([^"]*)" offset="([0-9]+):([0-9]+)"\s*/>)re");
  std::vector<StringMatch> matches;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), match); it != std::sregex_iterator();
       ++it) {
    matches.push_back(
        {Unescaped((*it)[1].str()), std::stoul((*it)[2].str()), std::stoul((*it)[3].str())});
  }
  return matches;
}

bool Recognised(const std::string& content, const std::vector<StringMatch>& matches) {
  for (const StringMatch& match : matches) {
    const std::size_t at = content.find(match.Value, match.First);
    if (at != std::string::npos && at <= match.Last) return true;
  }
  return false;
}

TEST(ExerciseFileType, TheMagicRecognisesEveryWrittenExerciseAndNoOtherJson) {
  const std::vector<StringMatch> matches = StringMatchesOfThePackage();
  ASSERT_FALSE(matches.empty()) << "no string match read from " << TRELVANE_MIME_PACKAGE;

  const Exercise written[] = {
      {.Project = 1, .Page = "System"},
      {.Project = 2, .Page = "Curves", .Settings = {{"FromDb", -5.0}, {"UseSeed", true}}},
  };
  for (const Exercise& exercise : written) {
    EXPECT_TRUE(Recognised(WriteExercise(exercise), matches)) << WriteExercise(exercise);
  }
  // A hand-written file without the space after the colon.
  EXPECT_TRUE(Recognised(R"({"format":"trelvane-exercise","version":1})", matches));

  const std::string others[] = {
      R"({"format": "other-exercise", "version": 1})",
      R"({"name": "trelvane-exercise"})",
  };
  for (const std::string& other : others) EXPECT_FALSE(Recognised(other, matches)) << other;
}

}  // namespace
}  // namespace trelvane
