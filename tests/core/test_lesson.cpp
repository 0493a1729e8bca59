// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons inside exercise files: a lesson of every kind of question reads back whole, a table of
// wrong lessons is refused naming the line and the field, and tolerances judge as stated.
#include "common/core/exercise_file.h"
#include "text_mutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace trelvane {
namespace {

// Runs the exercise reader and the judging functions around it against this one small schema of
// two numeric settings and one switch. The reading tests wrap lesson JSON in an exercise for
// project 1 and compare the parsed Lesson by value, or the error by its exact text. The judging
// tests skip the reader and call IsWithin, SettingsAtStep, ReadNumberAnswer and IsRightNumber
// directly. The mutation test puts what was read through IsShowable, which looks names up in this
// same schema. Names and ranges here are repeated in expected messages, such as "from 0.5 to 15 in
// steps of 0.01", so both must change together.
const ExerciseSchema kLessonSchema{
    .Pages = {"System", "Theory"},
    .Settings = {{.Name = "Std", .Minimum = 0.5, .Maximum = 15, .Step = 0.01},
                 {.Name = "G1", .Minimum = 0, .Maximum = 30, .Step = 0.1},
                 {.Name = "UseSeed", .Kind = SettingKind::Bool}},
};

ExerciseReadResult ReadLesson(std::string_view lesson) {
  const std::string text =
      std::string(
          "{\n\"format\": \"trelvane-exercise\",\n\"version\": 1,\n\"project\": 1,\n"
          "\"lesson\": ") +
      std::string(lesson) + "\n}\n";
  // The lookup knows project 1 alone and gives null for any other number. It hands out the address
  // of a namespace-scope constant, so the pointer stays valid after the read.
  return ReadExercise(text, [](int project) { return project == 1 ? &kLessonSchema : nullptr; });
}

TEST(LessonTest, EveryKindOfStepReadsBackWhole) {
  // The steps lean on each other: the first sets "Std" to 2 and "G1" to 1.5, which gives the later
  // window questions the known starting value the reader demands. "Std" at 2 is also off the last
  // question's fixed answer of 3; starting at 3 would have the lesson refused as already answered.
  const ExerciseReadResult read = ReadLesson(R"json({
    "title": "Thresholds",
    "steps": [
      { "text": "Look.", "settings": { "Std": 2, "G1": 1.5 }, "locks": ["Std", "UseSeed"] },
      { "text": "Pe?", "question": { "kind": "number", "text": "Pe = ?", "answer": 0.0228,
                                     "relativeTolerance": 0.01, "hint": "Q(2)",
                                     "solution": "Q(2) = 0.0228" } },
      { "text": "Which?", "question": { "kind": "choice", "choices": ["up", "down"],
                                        "answer": "down" } },
      { "text": "Move.", "question": { "kind": "window", "read": "G1", "answer": "ExactBestG1",
                                       "tolerance": 0.05 } },
      { "text": "Move on the grid.", "question": { "kind": "window", "read": "G1",
                                                   "answer": "GridBestG1", "tolerance": 0.05 } },
      { "text": "Move to 3.", "question": { "kind": "window", "read": "Std", "answer": 3,
                                            "tolerance": 0 } }
    ]
  })json");
  // A failed read ends the test here with the reader's own message, before the optional lesson is
  // dereferenced below.
  ASSERT_TRUE(read.Ok) << ExerciseErrorText(read.Error);
  ASSERT_TRUE(read.Value.Lesson);
  const Lesson& lesson = *read.Value.Lesson;
  EXPECT_EQ(lesson.Title, "Thresholds");
  // Must stop the test on a wrong count, since the checks below index Steps up to 5.
  ASSERT_EQ(lesson.Steps.size(), 6U);
  // Vector comparison is ordered, so this also holds the reader to keeping settings in the order
  // the file gives them.
  EXPECT_EQ(lesson.Steps[0].Settings, (std::vector<Setting>{{"Std", 2.0}, {"G1", 1.5}}));
  EXPECT_EQ(lesson.Steps[0].Locks, (std::vector<std::string>{"Std", "UseSeed"}));
  EXPECT_FALSE(lesson.Steps[0].Question);
  // Members not named here keep their defaults and still take part in the comparison, so a value
  // leaking into, say, Choices or Read would fail it too. "relativeTolerance" is expected as the
  // same Amount that "tolerance" fills, told apart by the Relative flag.
  const LessonQuestion number{.Kind = QuestionKind::Number,
                              .Text = "Pe = ?",
                              .Answer = 0.0228,
                              .Within = {.Amount = 0.01, .Relative = true},
                              .Hint = "Q(2)",
                              .Solution = "Q(2) = 0.0228"};
  EXPECT_EQ(lesson.Steps[1].Question, number);
  // The file names the right choice by its text, while the lesson holds its zero-based index:
  // "down" is second in the list, hence 1.
  EXPECT_EQ(
      lesson.Steps[2].Question,
      (LessonQuestion{.Kind = QuestionKind::Choice, .Choices = {"up", "down"}, .RightChoice = 1}));
  // A named answer is kept as an enumerator rather than a number, so Answer stays at its default.
  EXPECT_EQ(lesson.Steps[3].Question, (LessonQuestion{.Kind = QuestionKind::Window,
                                                      .Named = NamedAnswer::ExactBestThreshold,
                                                      .Within = {.Amount = 0.05},
                                                      .Read = "G1"}));
  EXPECT_EQ(lesson.Steps[4].Question, (LessonQuestion{.Kind = QuestionKind::Window,
                                                      .Named = NamedAnswer::GridBestThreshold,
                                                      .Within = {.Amount = 0.05},
                                                      .Read = "G1"}));
  // The file's tolerance of 0 is left out here because it must equal the default of Within: the
  // question asks for exactly 3.
  EXPECT_EQ(lesson.Steps[5].Question,
            (LessonQuestion{.Kind = QuestionKind::Window, .Answer = 3, .Read = "Std"}));
  // Each question's line, for the messages of the program that judges it.
  EXPECT_EQ(lesson.Steps[0].QuestionLine, 0);
  EXPECT_EQ(lesson.Steps[1].QuestionLine, 9);
  EXPECT_EQ(lesson.Steps[5].QuestionLine, 18);
}

TEST(LessonTest, WrongLessonsAreRefusedNamingLineAndField) {
  const auto step = [](std::string_view question) {
    return "{\"title\": \"T\", \"steps\": [\n{\"text\": \"S\", \"question\": " +
           std::string(question) + "}\n]}";
  };
  struct Case {
    std::string Lesson;
    std::string Message;
  };
  // Most rows break one rule, but some break two and so fix which is reported. Reading "G1" with
  // the answer "Best" also lacks a starting value, yet the answer is what gets named. In the last
  // two rows the start lies inside the tolerance: 1 is 0.02 from 1.02 with 0.05 allowed, and 1.1
  // is 0.1 from 1 with 0.15 allowed. The last row also shows that a step's own settings count
  // before its question opens, as its 1.1 replaces the earlier 3.
  for (const Case& each : {
           Case{"[]", "Line 5: \"lesson\" must be an object"},
           Case{"{\"steps\": [{\"text\": \"S\"}]}", "Line 5: \"title\" is missing"},
           Case{"{\"title\": \"T\", \"steps\": []}",
                "Line 5: \"steps\" must be a list of 1 to 100 steps"},
           Case{"{\"title\": \"T\", \"run\": \"x\", \"steps\": [{\"text\": \"S\"}]}",
                "Line 5: \"run\" is not part of a lesson"},
           Case{"{\"title\": \"T\", \"steps\": [\n{\"text\": 3}]}",
                "Line 6: \"text\" must be a text in quotes"},
           Case{"{\"title\": \"T\", \"steps\": [\n{\"text\": \"S\", \"settings\": {\"Std\": 99}}]}",
                "Line 6: \"Std\" must be a number from 0.5 to 15 in steps of 0.01"},
           Case{"{\"title\": \"T\", \"steps\": [\n{\"text\": \"S\", \"locks\": [\"Mean\"]}]}",
                "Line 6: \"locks\" must name settings of Project #1"},
           Case{step("{\"kind\": \"essay\"}"),
                "Line 6: \"kind\" must be \"number\", \"choice\" or \"window\""},
           Case{step("{\"kind\": \"number\", \"answer\": 1}"),
                "Line 6: a question with a numeric answer needs either \"tolerance\" or "
                "\"relativeTolerance\""},
           Case{step("{\"kind\": \"number\", \"answer\": 1, \"tolerance\": 0.1, "
                     "\"relativeTolerance\": 0.1}"),
                "Line 6: a question with a numeric answer needs either \"tolerance\" or "
                "\"relativeTolerance\""},
           Case{step("{\"kind\": \"number\", \"answer\": 1, \"tolerance\": -1}"),
                "Line 6: \"tolerance\" must be a number of at least 0"},
           Case{step("{\"kind\": \"number\", \"answer\": 1, \"relativeTolerance\": 1}"),
                "Line 6: \"relativeTolerance\" must be at least 0 and below 1"},
           Case{step("{\"kind\": \"number\", \"answer\": \"1\", \"tolerance\": 0}"),
                "Line 6: \"answer\" must be a number"},
           Case{step("{\"kind\": \"number\", \"answer\": 1, \"tolerance\": 0, \"eval\": \"x\"}"),
                "Line 6: \"eval\" is not part of a number question"},
           Case{step("{\"kind\": \"choice\", \"choices\": [\"a\"], \"answer\": \"a\"}"),
                "Line 6: \"choices\" must be a list of 2 to 8 texts"},
           Case{step("{\"kind\": \"choice\", \"choices\": [\"a\", \"a\"], \"answer\": \"a\"}"),
                "Line 6: \"a\" is among the choices twice"},
           Case{step("{\"kind\": \"choice\", \"choices\": [\"a\", \"b\"], \"answer\": \"c\"}"),
                "Line 6: \"answer\" must be one of the choices"},
           Case{step("{\"kind\": \"window\", \"read\": \"UseSeed\", \"answer\": 1, "
                     "\"tolerance\": 0}"),
                "Line 6: \"read\" must name a numeric setting of Project #1"},
           Case{step("{\"kind\": \"window\", \"read\": \"G1\", \"answer\": \"Best\", "
                     "\"tolerance\": 0}"),
                "Line 6: \"answer\" must be a number, \"GridBestG1\" or \"ExactBestG1\""},
           // A window question never starts out answered: its setting is set before its step
           // opens, and off a fixed answer.
           Case{step("{\"kind\": \"window\", \"read\": \"G1\", \"answer\": \"GridBestG1\", "
                     "\"tolerance\": 0.05}"),
                "Line 6: \"G1\" must be set by the exercise's \"settings\" or by those of this "
                "window question's step or an earlier one, so that the step opens from a known "
                "value"},
           Case{"{\"title\": \"T\", \"steps\": [\n{\"text\": \"S\", \"settings\": {\"G1\": 1}},\n"
                "{\"text\": \"S\", \"question\": {\"kind\": \"window\", \"read\": \"G1\", "
                "\"answer\": 1.02, \"tolerance\": 0.05}}]}",
                "Line 7: the window question is already right when its step opens (\"G1\" = 1): "
                "its step's \"settings\" must move \"G1\" off the answer"},
           Case{"{\"title\": \"T\", \"steps\": [\n{\"text\": \"S\", \"settings\": {\"G1\": 3}},\n"
                "{\"text\": \"S\", \"settings\": {\"G1\": 1.1}, \"question\": {\"kind\": "
                "\"window\", \"read\": \"G1\", \"answer\": 1, \"tolerance\": 0.15}}]}",
                "Line 7: the window question is already right when its step opens (\"G1\" = 1.1): "
                "its step's \"settings\" must move \"G1\" off the answer"},
       }) {
    const ExerciseReadResult read = ReadLesson(each.Lesson);
    EXPECT_FALSE(read.Ok) << each.Lesson;
    // Compares the full message, so rewording one in the reader means changing its row here. The
    // lesson is streamed because rows have no names.
    EXPECT_EQ(ExerciseErrorText(read.Error), each.Message) << each.Lesson;
  }
}

TEST(LessonTest, TolerancesJudgeAsStated) {
  struct Case {
    double Given;
    double Right;
    Tolerance Within;
    bool Expected;
  };
  // A relative amount is a share of the right value's magnitude: for -0.01 at 0.01 the band is
  // 0.0001, so -0.01009 (off by 0.00009) passes and -0.0102 (off by 0.0002) does not. With a right
  // value of 0 that band shrinks to nothing, and even 1e-7 is refused. The fractional rows stay
  // clear of the exact edge, where binary rounding could decide the result.
  for (const Case& each : {
           Case{1.04, 1.0, {.Amount = 0.05}, true},
           Case{1.0501, 1.0, {.Amount = 0.05}, false},
           Case{0.96, 1.0, {.Amount = 0.05}, true},
           Case{2.0, 2.0, {.Amount = 0}, true},
           Case{-0.01009, -0.01, {.Amount = 0.01, .Relative = true}, true},
           Case{-0.0102, -0.01, {.Amount = 0.01, .Relative = true}, false},
           Case{1e-7, 0.0, {.Amount = 0.5, .Relative = true}, false},
       }) {
    EXPECT_EQ(IsWithin(each.Given, each.Right, each.Within), each.Expected)
        << each.Given << " against " << each.Right;
  }
}

// The settings a step opens with: the exercise's, then each step's up to it, later values first.
TEST(LessonTest, SettingsAtAStepAreTheStartAndEveryStepUpToIt) {
  // The steps overlap on purpose: "G1" changes in all three, "Std" only in the middle one, and
  // "UseSeed" in none.
  const Lesson lesson{.Title = "T",
                      .Steps = {{.Text = "a", .Settings = {{"G1", 1.0}}},
                                {.Text = "b", .Settings = {{"Std", 2.0}, {"G1", 2.0}}},
                                {.Text = "c", .Settings = {{"G1", 3.0}}}}};
  const std::vector<Setting> start{{"Std", 1.0}, {"UseSeed", true}};
  // "G1" is absent from the start, so it is appended after the existing settings.
  EXPECT_EQ(SettingsAtStep(start, lesson, 0),
            (std::vector<Setting>{{"Std", 1.0}, {"UseSeed", true}, {"G1", 1.0}}));
  // Replaced values keep their place: "Std" goes from 1 to 2 at the front and "G1" from 1 to 2 at
  // the end, with no second entry for either.
  EXPECT_EQ(SettingsAtStep(start, lesson, 1),
            (std::vector<Setting>{{"Std", 2.0}, {"UseSeed", true}, {"G1", 2.0}}));
  // The last step says nothing of "Std", so the 2 from the step before carries on.
  EXPECT_EQ(SettingsAtStep(start, lesson, 2),
            (std::vector<Setting>{{"Std", 2.0}, {"UseSeed", true}, {"G1", 3.0}}));
}

// A typed answer in either locale: its own decimal separator, the other one where it cannot be a
// group separator, a percent sign, blanks around.
TEST(LessonTest, NumberAnswersReadEitherSeparatorAndAPercentSign) {
  using Reading = NumberAnswer::Reading;
  // Other is the second meaning of an ambiguous text, the one with the separator read as grouping
  // digits. It is compared in ambiguous rows alone, so its 0 elsewhere is filler.
  struct Case {
    const char* Separator;
    const char* Text;
    Reading Read;
    double Value;
    double Other;
  };
  // The foreign separator is ambiguous when exactly three digits follow it and a group could
  // precede it: with ".", "1,157" may be 1.157 or 1157. "0,157" is plain because no group starts
  // with a lone 0, and "1,1573" because four digits make no group. A percent sign scales both
  // meanings, so "100,000 %" gives 1 or 1000. The bytes C2 A0 are a no-break space in UTF-8.
  // Repeated or mixed separators are refused, even in the well-grouped "1.000.000".
  for (const Case& each : {
           Case{".", "0.1587", Reading::Number, 0.1587, 0},
           Case{".", "0,1587", Reading::Number, 0.1587, 0},
           Case{".", " 0,1587 ", Reading::Number, 0.1587, 0},
           Case{".", "16 %", Reading::Number, 0.16, 0},
           Case{".", "16%", Reading::Number, 0.16, 0},
           Case{".", "15.87 %", Reading::Number, 0.1587, 0},
           Case{".", "15,87\xC2\xA0%", Reading::Number, 0.1587, 0},
           Case{".", "1,41", Reading::Number, 1.41, 0},
           Case{".", "12,5", Reading::Number, 12.5, 0},
           Case{".", "0,157", Reading::Number, 0.157, 0},
           Case{".", "-0,5", Reading::Number, -0.5, 0},
           Case{".", "2,5e-3", Reading::Number, 0.0025, 0},
           Case{".", "2.5E-3", Reading::Number, 0.0025, 0},
           Case{".", "1,1573", Reading::Number, 1.1573, 0},
           Case{".", "1,157", Reading::Ambiguous, 1.157, 1157},
           Case{".", "-1,157", Reading::Ambiguous, -1.157, -1157},
           Case{".", "100,000 %", Reading::Ambiguous, 1.0, 1000},
           Case{".", "1.157,5", Reading::NotANumber, 0, 0},
           Case{".", "1,2,3", Reading::NotANumber, 0, 0},
           Case{".", "half", Reading::NotANumber, 0, 0},
           Case{".", "", Reading::NotANumber, 0, 0},
           Case{".", "%", Reading::NotANumber, 0, 0},
           Case{".", "16 % %", Reading::NotANumber, 0, 0},
           Case{",", "0,1587", Reading::Number, 0.1587, 0},
           Case{",", "0.1587", Reading::Number, 0.1587, 0},
           Case{",", "16 %", Reading::Number, 0.16, 0},
           Case{",", "15.87 %", Reading::Number, 0.1587, 0},
           Case{",", "1.41", Reading::Number, 1.41, 0},
           Case{",", "1.157", Reading::Ambiguous, 1.157, 1157},
           Case{",", "1,157", Reading::Number, 1.157, 0},
           Case{",", "1.000.000", Reading::NotANumber, 0, 0},
           Case{",", "1,5.2", Reading::NotANumber, 0, 0},
       }) {
    const NumberAnswer read = ReadNumberAnswer(each.Text, each.Separator);
    SCOPED_TRACE(std::string(each.Text) + " with \"" + each.Separator + "\"");
    EXPECT_EQ(read.Read, each.Read);
    // A refused text has no value to promise, so its zeros in the table are not compared.
    if (each.Read == Reading::NotANumber) continue;
    EXPECT_DOUBLE_EQ(read.Value, each.Value);
    if (each.Read == Reading::Ambiguous) {
      EXPECT_DOUBLE_EQ(read.OtherValue, each.Other);
    }
  }
}

// A number answer is right within its tolerance, and given to three significant digits whatever
// the tolerance; two digits, or three digits cut instead of rounded, only within the tolerance.
TEST(LessonTest, NumberAnswersGivenToThreeSignificantDigitsAreRight) {
  struct Case {
    double Given;
    double Right;
    Tolerance Within;
    bool Expected;
  };
  const Tolerance tenthOfAPercent{.Amount = 0.001, .Relative = true};
  // The two ways to be right are told apart by rows passing through one alone. 1.16 misses 1.1573
  // by 0.0027, beyond the 0.00116 allowed, but is its three-digit rounding; 1.157 is no such
  // rounding but lies within the tolerance. 0.0227 is a cut value: off by 0.00005, it fails at 0.1
  // percent and passes at 1 percent. 0.0999996 rounds up across a power of ten to 0.100. A right
  // value of 0 has no significant digits, leaving the tolerance to decide.
  for (const Case& each : {
           Case{1.16, 1.15730535589983, tenthOfAPercent, true},
           Case{1.157, 1.15730535589983, tenthOfAPercent, true},
           Case{1.15, 1.15730535589983, tenthOfAPercent, false},
           Case{1.2, 1.15730535589983, tenthOfAPercent, false},
           Case{0.0228, 0.0227501319481792, tenthOfAPercent, true},
           Case{0.0227, 0.0227501319481792, tenthOfAPercent, false},
           Case{0.0227, 0.0227501319481792, {.Amount = 0.01, .Relative = true}, true},
           Case{7.22e-7, 7.21511487064755e-07, {.Amount = 0}, true},
           Case{7.2e-7, 7.21511487064755e-07, {.Amount = 0}, false},
           Case{2.10, 2.09861228866811, {.Amount = 0.001}, true},
           Case{-0.159, -0.158655253931457, {.Amount = 0}, true},
           Case{0.1, 0.0999996, {.Amount = 0}, true},
           Case{0.0005, 0.0, {.Amount = 0.001}, true},
           Case{0.0005, 0.0, {.Amount = 0.5, .Relative = true}, false},
       }) {
    EXPECT_EQ(IsRightNumber(each.Given, each.Right, each.Within), each.Expected)
        << each.Given << " against " << each.Right;
  }
}

// Whether a lesson read as sound is one a lesson window can show without a second look.
bool IsShowable(const Lesson& lesson) {
  // RuleOf gives null for a name the schema lacks, which is what makes a lock or a window's
  // setting unknown.
  const auto known = [](const std::string& name) { return RuleOf(kLessonSchema, name) != nullptr; };
  if (lesson.Steps.empty()) return false;
  for (const LessonStep& step : lesson.Steps) {
    if (!std::all_of(step.Locks.begin(), step.Locks.end(), known)) return false;
    if (!step.Question) continue;
    const LessonQuestion& question = *step.Question;
    // RightChoice is used as an index, so both ends are checked. The size is cast to int to keep
    // the comparison signed.
    if (question.Kind == QuestionKind::Choice &&
        (question.Choices.size() < 2 || question.RightChoice < 0 ||
         question.RightChoice >= static_cast<int>(question.Choices.size()))) {
      return false;
    }
    if (question.Kind == QuestionKind::Window && !known(question.Read)) return false;
    // Written as a negated >= so that NaN fails as well, which a plain "< 0" would let through.
    // Choice questions are left out, being judged by index and not by distance.
    if (question.Kind != QuestionKind::Choice && !(question.Within.Amount >= 0)) return false;
  }
  return true;
}

TEST(LessonTest, MutatedLessonsAreReadShowableOrRefused) {
  // One step of each question kind plus one with settings and locks, so that changes can land on
  // every branch IsShowable checks. It is a whole exercise and not just a lesson, which lets the
  // surrounding fields be altered too.
  const std::string valid = R"({
"format": "trelvane-exercise", "version": 1, "project": 1,
"lesson": { "title": "T", "steps": [
  { "text": "a", "settings": { "Std": 2, "G1": 1.5 }, "locks": ["Std"] },
  { "text": "b", "question": { "kind": "number", "answer": 0.5, "tolerance": 0.1, "hint": "h" } },
  { "text": "c", "question": { "kind": "choice", "choices": ["x", "y", "z"], "answer": "z" } },
  { "text": "d", "question": { "kind": "window", "read": "G1", "answer": "ExactBestG1",
                               "relativeTolerance": 0.1 } } ] } })";
  const auto readAsProjectOne = [](const std::string& text) {
    return ReadExercise(text, [](int project) { return project == 1 ? &kLessonSchema : nullptr; });
  };
  // The unaltered text has to read first; otherwise refusals of its mutants would say nothing
  // about the mutations.
  ASSERT_TRUE(readAsProjectOne(valid).Ok);
  const int read =
      testing::ReadMutants(valid, "abcdefghijklmnopqrstuvwxyz", 20261218, readAsProjectOne,
                           [](const ExerciseReadResult& result, const std::string& text) {
                             // An exercise may be read without a lesson, and then there is nothing
                             // to show or check.
                             if (result.Value.Lesson) {
                               EXPECT_TRUE(IsShowable(*result.Value.Lesson)) << text;
                             }
                           });
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace trelvane
