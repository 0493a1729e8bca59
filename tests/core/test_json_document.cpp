// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader and writer of the files users hand to the program: every kind of value read back
// as written, the line of each value, a table of malformed and hostile texts each refused with
// its line and reason, and a seeded fuzz run of mutated documents that must never crash.
#include "common/core/json_document.h"
#include "scoped_c_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace trelvane {
namespace {

constexpr std::string_view kExercise = R"({
  "format": "trelvane-exercise",
  "version": 1,
  "project": 2,
  "simulation": {
    "StdS": 1.41,
    "P1S": 0.3,
    "Samples": 5000000,
    "Tiny": 1e-300,
    "Negative": -0.125
  },
  "steps": [
    {"text": "Now the noise doubles: \"Std\" 2,82 \u00e9\u20ac \ud83d\ude00 \\ / \t", "locked": [true, false, null]},
    []
  ],
  "empty": {}
}
)";

TEST(JsonDocumentTest, ReadsEveryKindWithItsLineAndWritesItBackUnchanged) {
  const JsonReadResult read = ReadJson(kExercise);
  ASSERT_TRUE(read.Ok) << read.Error.Line << ": " << read.Error.Reason;
  const JsonValue& document = read.Value;
  EXPECT_EQ(document.Find("format")->AsString(), "trelvane-exercise");
  EXPECT_EQ(document.Find("version")->AsNumber(), 1.0);
  const JsonValue& simulation = *document.Find("simulation");
  EXPECT_EQ(simulation.Line(), 5);
  EXPECT_EQ(simulation.Find("StdS")->AsNumber(), 1.41);
  EXPECT_EQ(simulation.Find("StdS")->Line(), 6);
  EXPECT_EQ(simulation.Find("Samples")->AsNumber(), 5e6);
  EXPECT_EQ(simulation.Find("Tiny")->AsNumber(), 1e-300);
  EXPECT_EQ(simulation.Find("Missing"), nullptr);
  EXPECT_EQ(simulation.AsObject().front().first, "StdS");  // the file's order
  const JsonArray& steps = document.Find("steps")->AsArray();
  ASSERT_EQ(steps.size(), 2U);
  EXPECT_EQ(steps[0].Line(), 13);
  EXPECT_EQ(steps[0].Find("text")->AsString(),
            "Now the noise doubles: \"Std\" 2,82 \u00e9\u20ac \U0001F600 \\ / \t");
  const JsonArray& locked = steps[0].Find("locked")->AsArray();
  EXPECT_TRUE(locked[0].AsBool());
  EXPECT_FALSE(locked[1].AsBool());
  EXPECT_EQ(locked[2].GetKind(), JsonValue::Kind::Null);
  EXPECT_EQ(document.Find("empty")->GetKind(), JsonValue::Kind::Object);

  const std::string written = WriteJson(document);
  const JsonReadResult again = ReadJson(written);
  ASSERT_TRUE(again.Ok) << again.Error.Reason;
  EXPECT_EQ(WriteJson(again.Value), written);
  EXPECT_NE(written.find("\"StdS\": 1.41,"), std::string::npos) << written;
  EXPECT_NE(written.find("\"Tiny\": 1e-300,"), std::string::npos) << written;
}

// Numbers are written with a point and every digit a double needs, whatever the locale.
TEST(JsonDocumentTest, NumbersKeepEveryDigitAndAPointInAnyLocale) {
  const testing::ScopedCLocale comma("de_DE.UTF-8");
  for (const double number : {1.41, 0.1, 1.0 / 3.0, -2.5e-7, 9007199254740993.0, 1e308, 0.0}) {
    const std::string written = WriteJson(JsonValue(number));
    EXPECT_EQ(written.find(','), std::string::npos) << written;
    const JsonReadResult read = ReadJson(written);
    ASSERT_TRUE(read.Ok) << written;
    EXPECT_EQ(read.Value.AsNumber(), number) << written;
  }
  EXPECT_EQ(WriteJson(JsonValue(std::numeric_limits<double>::quiet_NaN())), "null\n");
  EXPECT_EQ(ReadJson("1e-400").Value.AsNumber(), 0.0);  // an underflow is zero
}

struct Hostile {
  const char* What;
  std::string_view Text;
  int Line;
  const char* Reason;  // a part of the reason
};

TEST(JsonDocumentTest, RefusesMalformedAndHostileTextsWithTheirLine) {
  const std::string deep =
      std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']');
  const std::string deepest = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
  ASSERT_TRUE(ReadJson(deepest).Ok);
  // A hundred thousand members, one a line, read as such; the same with the fifth one's name
  // again on the last line is refused there.
  std::string many = "{\n";
  for (int i = 0; i < 100'000; ++i) many += "\"m" + std::to_string(i) + "\": 0,\n";
  const JsonReadResult manyRead = ReadJson(many + "\"last\": 1}");
  ASSERT_TRUE(manyRead.Ok);
  EXPECT_EQ(manyRead.Value.AsObject().size(), 100'001U);
  const std::string manyTwice = many + "\"m4\": 1}";
  const Hostile cases[] = {
      {"empty", "", 1, "empty"},
      {"only spaces", " \n\n ", 3, "empty"},
      {"truncated object", "{\n\"a\": 1,\n", 3, "ends inside an object"},
      {"truncated array", "[1,\n2", 2, "ends inside an array"},
      {"truncated text", "{\"a\": \"abc", 1, "ends inside a text"},
      {"trailing comma", "{\"a\": 1,\n}", 2, "member name"},
      {"missing colon", "{\"a\" 1}", 1, "':'"},
      {"single quotes", "{'a': 1}", 1, "member name"},
      {"leading zero", "01", 1, "after the end"},
      {"bare point", "1.", 1, "decimal point"},
      {"bare minus", "-", 1, "not a JSON value"},
      {"bare exponent", "1e", 1, "exponent"},
      {"NaN", "NaN", 1, "not a JSON value"},
      {"misspelt true", "tru", 1, "not a JSON value"},
      {"line break in text", "[\"a\nb\"]", 1, "line break"},
      {"unknown escape", "\"\\x\"", 1, "unknown escape"},
      {"short unicode escape", "\"\\u12\"", 1, "hexadecimal"},
      {"lone high surrogate", "\"\\ud800\"", 1, "surrogate"},
      {"lone low surrogate", "\"\\udc00\"", 1, "surrogate"},
      {"escaped NUL", "\"\\u0000\"", 1, "\\u0000"},
      {"not UTF-8", "\"\xff\"", 1, "UTF-8"},
      {"overlong UTF-8", "\"\xc0\xaf\"", 1, "UTF-8"},
      {"UTF-8 surrogate", "\"\xed\xa0\x80\"", 1, "UTF-8"},
      {"cut UTF-8", "\"\xe2\x82", 1, "UTF-8"},
      {"beyond U+10FFFF", "\"\xf4\x90\x80\x80\"", 1, "UTF-8"},
      {"too large", "{\n\"StdS\": 1e999}", 2, "too large"},
      {"duplicate key", "{\"a\": 1,\n\n\"a\": 2}", 3, "\"a\" appears twice"},
      {"duplicate among many", manyTwice, 100'002, "\"m4\" appears twice"},
      {"two documents", "{}\n{}", 2, "after the end"},
      {"too deep", deep, 1, "nest too deeply"},
  };
  for (const Hostile& c : cases) {
    const JsonReadResult read = ReadJson(c.Text);
    EXPECT_FALSE(read.Ok) << c.What;
    EXPECT_EQ(read.Error.Line, c.Line) << c.What;
    EXPECT_NE(read.Error.Reason.find(c.Reason), std::string::npos)
        << c.What << ": " << read.Error.Reason;
  }
}

// Mutated documents (bytes changed, cut, inserted or dropped) are read or refused, never crash
// (the sanitizer build runs this too), and whatever is read writes out to text that reads back
// to the same document.
TEST(JsonDocumentTest, FuzzedDocumentsAreReadOrRefusedWithoutHarm) {
  std::mt19937_64 random(20261217);
  const std::string valid(kExercise);
  const int lines = static_cast<int>(std::count(valid.begin(), valid.end(), '\n')) + 1;
  int read = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = valid;
    const int mutations = 1 + static_cast<int>(random() % 4);
    for (int m = 0; m < mutations && !text.empty(); ++m) {
      const std::size_t at = random() % text.size();
      const auto byte = static_cast<char>(random() % 256);
      switch (random() % 4) {
        case 0:
          text[at] = byte;
          break;
        case 1:
          text.resize(at);
          break;
        case 2:
          text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte);
          break;
        default:
          text.erase(at, 1 + random() % 8);
      }
    }
    const JsonReadResult result = ReadJson(text);
    if (result.Ok) {
      ++read;
      const std::string written = WriteJson(result.Value);
      const JsonReadResult again = ReadJson(written);
      ASSERT_TRUE(again.Ok) << written;
      ASSERT_EQ(WriteJson(again.Value), written);
    } else {
      ASSERT_GE(result.Error.Line, 1);
      ASSERT_LE(result.Error.Line, lines + 1);
      ASSERT_FALSE(result.Error.Reason.empty());
    }
  }
  // Some mutations leave a valid document (a digit changed, a space inserted).
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace trelvane
