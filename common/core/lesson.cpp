// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/lesson.h"

#include "common/core/text_to_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace trelvane {

namespace {

using Kind = JsonValue::Kind;

// Reads the members of one object of a lesson, refusing members it does not know; every read
// records the first fault in `error` and later reads do nothing.
class LessonReader {
 public:
  // The schema and the error are held by reference, so both must outlive the reader. The error is
  // written only when something is refused, here or by ReadSettings; a lesson without faults
  // leaves it as the caller passed it.
  LessonReader(const ExerciseSchema& schema, int project, JsonReadError& error)
      : schema_(schema), project_(project), error_(error) {}

  bool Failed() const { return failed_; }

  // The result is always false, so a check can end in `return Refuse(...)`. A later refusal leaves
  // the first line and reason standing, which lets callers carry on reading after a fault and ask
  // about it once at the end.
  bool Refuse(const JsonValue& where, std::string reason) {
    if (!failed_) error_ = {where.Line(), std::move(reason)};
    failed_ = true;
    return false;
  }

  // Refuses every member of `object` not among `known`.
  bool OnlyKnown(const JsonValue& object, std::initializer_list<std::string_view> known,
                 std::string_view what) {
    // The search stops at the first unknown member and reports the line of its value.
    for (const auto& [name, value] : object.AsObject()) {
      if (std::find(known.begin(), known.end(), name) == known.end()) {
        return Refuse(value, Quoted(name) + " is not part of " + std::string(what));
      }
    }
    return true;
  }

  bool IsObject(const JsonValue& value, std::string_view name) {
    if (value.GetKind() == Kind::Object) return true;
    return Refuse(value, Quoted(name) + " must be an object");
  }

  // A text member: required ones must be there; a missing optional one reads as empty.
  std::string Text(const JsonValue& object, std::string_view name, bool required) {
    // An empty result can mean a missing optional member, an empty text or a refusal; only
    // `failed_` tells the refusal apart. A required member that is present but empty passes.
    const JsonValue* value = object.Find(name);
    if (!value) {
      if (required) Refuse(object, Quoted(name) + " is missing");
      return {};
    }
    if (value->GetKind() != Kind::String) {
      Refuse(*value, Quoted(name) + " must be a text in quotes");
      return {};
    }
    return value->AsString();
  }

  std::optional<double> Number(const JsonValue& value, std::string_view name) {
    if (value.GetKind() == Kind::Number) return value.AsNumber();
    Refuse(value, Quoted(name) + " must be a number");
    return std::nullopt;
  }

  void Tolerances(const JsonValue& question, LessonQuestion& read) {
    const JsonValue* absolute = question.Find("tolerance");
    const JsonValue* relative = question.Find("relativeTolerance");
    // The two null tests are equal when both members are missing and also when both are given, so
    // this one comparison refuses both cases and leaves exactly one pointer set below.
    if ((absolute == nullptr) == (relative == nullptr)) {
      Refuse(question,
             "a question with a numeric answer needs either \"tolerance\" or "
             "\"relativeTolerance\"");
      return;
    }
    const bool isRelative = relative != nullptr;
    const JsonValue& value = isRelative ? *relative : *absolute;
    const std::string_view name = isRelative ? "relativeTolerance" : "tolerance";
    const std::optional<double> amount = Number(value, name);
    if (!amount) return;
    // The comparisons are negated so that a NaN, for which every comparison is false, is refused
    // as well. A relative amount of 1 would allow a distance of |right|, and 0 would then pass as
    // an answer to any question.
    if (!(*amount >= 0.0) || (isRelative && !(*amount < 1.0))) {
      Refuse(value, Quoted(name) + (isRelative ? " must be at least 0 and below 1"
                                               : " must be a number of at least 0"));
      return;
    }
    read.Within = {.Amount = *amount, .Relative = isRelative};
  }

  void Choices(const JsonValue& question, LessonQuestion& read) {
    const JsonValue* choices = question.Find("choices");
    const JsonValue* answer = question.Find("answer");
    // The kind is tested before AsArray is called, and the order of these conditions keeps it so.
    if (!choices || choices->GetKind() != Kind::Array || choices->AsArray().size() < 2 ||
        choices->AsArray().size() > kMaxLessonChoices) {
      Refuse(choices ? *choices : question,
             "\"choices\" must be a list of 2 to " + std::to_string(kMaxLessonChoices) + " texts");
      return;
    }
    for (const JsonValue& choice : choices->AsArray()) {
      if (choice.GetKind() != Kind::String) {
        Refuse(choice, "\"choices\" must be a list of texts");
        return;
      }
      // Each choice is compared with those already taken, so `read.Choices` must be empty on
      // entry; Question passes a fresh LessonQuestion. Distinct texts also make the search for the
      // answer below unambiguous.
      if (std::find(read.Choices.begin(), read.Choices.end(), choice.AsString()) !=
          read.Choices.end()) {
        Refuse(choice, Quoted(choice.AsString()) + " is among the choices twice");
        return;
      }
      read.Choices.push_back(choice.AsString());
    }
    // A missing answer, one that is not a text and one that matches no choice all end up as end(),
    // so a single test refuses all three. The match is exact, including case and blanks.
    const auto right = answer && answer->GetKind() == Kind::String
                           ? std::find(read.Choices.begin(), read.Choices.end(), answer->AsString())
                           : read.Choices.end();
    if (right == read.Choices.end()) {
      Refuse(answer ? *answer : question, "\"answer\" must be one of the choices");
      return;
    }
    // With the choices "less" and "more" and the answer "more", the index is 1.
    read.RightChoice = static_cast<int>(right - read.Choices.begin());
  }

  void WindowAnswer(const JsonValue& question, LessonQuestion& read) {
    const JsonValue* setting = question.Find("read");
    const SettingRule* rule = nullptr;
    // `rule` stays null when "read" is missing or not a text, and an unknown setting name is
    // caught by the same null test below.
    if (setting && setting->GetKind() == Kind::String) rule = RuleOf(schema_, setting->AsString());
    if (!rule || (rule->Kind != SettingKind::Number && rule->Kind != SettingKind::Integer)) {
      Refuse(setting ? *setting : question,
             "\"read\" must name a numeric setting of Project #" + std::to_string(project_));
      return;
    }
    read.Read = rule->Name;
    const JsonValue* answer = question.Find("answer");
    const std::string_view named =
        answer && answer->GetKind() == Kind::String ? std::string_view(answer->AsString()) : "";
    // A named answer leaves `Answer` at 0, so `Named` has to be looked at before `Answer` is
    // compared with anything. A text that is neither name is refused in the last branch, since its
    // kind is not a number.
    if (named == kExactBestThreshold) {
      read.Named = NamedAnswer::ExactBestThreshold;
    } else if (named == kGridBestThreshold) {
      read.Named = NamedAnswer::GridBestThreshold;
    } else if (answer && answer->GetKind() == Kind::Number) {
      read.Answer = answer->AsNumber();
    } else {
      Refuse(answer ? *answer : question, "\"answer\" must be a number, \"" +
                                              std::string(kGridBestThreshold) + "\" or \"" +
                                              std::string(kExactBestThreshold) + "\"");
      return;
    }
    // Named answers need a tolerance too, although their value is not known here.
    Tolerances(question, read);
  }

  // The results of OnlyKnown and of the helpers are ignored on purpose: `failed_` remembers a
  // fault, reading goes on without replacing its message, and the test before the return discards
  // the half-read question. As unknown members are looked for first in each kind, they are
  // reported ahead of missing or wrong values.
  std::optional<LessonQuestion> Question(const JsonValue& question) {
    if (!IsObject(question, "question")) return std::nullopt;
    LessonQuestion read;
    const JsonValue* kind = question.Find("kind");
    const std::string_view kindName =
        kind && kind->GetKind() == Kind::String ? std::string_view(kind->AsString()) : "";
    if (kindName == "number") {
      read.Kind = QuestionKind::Number;
      OnlyKnown(question,
                {"kind", "text", "answer", "tolerance", "relativeTolerance", "hint", "solution"},
                "a number question");
      const JsonValue* answer = question.Find("answer");
      if (!answer) {
        Refuse(question, "\"answer\" is missing");
      } else if (const std::optional<double> value = Number(*answer, "answer")) {
        read.Answer = *value;
      }
      Tolerances(question, read);
    } else if (kindName == "choice") {
      read.Kind = QuestionKind::Choice;
      OnlyKnown(question, {"kind", "text", "choices", "answer", "hint", "solution"},
                "a choice question");
      Choices(question, read);
    } else if (kindName == "window") {
      read.Kind = QuestionKind::Window;
      OnlyKnown(
          question,
          {"kind", "text", "read", "answer", "tolerance", "relativeTolerance", "hint", "solution"},
          "a window question");
      WindowAnswer(question, read);
    } else {
      Refuse(kind ? *kind : question, "\"kind\" must be \"number\", \"choice\" or \"window\"");
    }
    // The question's own text is optional, unlike that of the step around it.
    read.Text = Text(question, "text", false);
    read.Hint = Text(question, "hint", false);
    read.Solution = Text(question, "solution", false);
    if (failed_) return std::nullopt;
    return read;
  }

  void Locks(const JsonValue& locks, LessonStep& step) {
    if (locks.GetKind() != Kind::Array) {
      Refuse(locks, "\"locks\" must be a list of setting names");
      return;
    }
    // Any setting of the schema can be locked, not just numeric ones. An empty list is accepted,
    // and a name given twice is stored twice. After a refusal the names taken so far stay in
    // `step`, which Step then discards.
    for (const JsonValue& name : locks.AsArray()) {
      if (name.GetKind() != Kind::String || !RuleOf(schema_, name.AsString())) {
        Refuse(name, "\"locks\" must name settings of Project #" + std::to_string(project_));
        return;
      }
      step.Locks.push_back(name.AsString());
    }
  }

  std::optional<LessonStep> Step(const JsonValue& step) {
    if (!IsObject(step, "steps") ||
        !OnlyKnown(step, {"text", "settings", "locks", "question"}, "a lesson's step")) {
      return std::nullopt;
    }
    LessonStep read;
    read.Text = Text(step, "text", true);
    // The `!failed_` guard matters here: ReadSettings gets `error_` itself and does not go through
    // Refuse, so a call after an earlier fault could overwrite that fault's message.
    if (const JsonValue* settings = step.Find("settings"); settings && !failed_) {
      // ReadSettings knows nothing of `failed_`, so its failure has to be recorded by hand.
      if (!ReadSettings(*settings, schema_, project_, read.Settings, error_)) failed_ = true;
    }
    if (const JsonValue* locks = step.Find("locks"); locks && !failed_) Locks(*locks, read);
    if (const JsonValue* question = step.Find("question"); question && !failed_) {
      // A refused question comes back as nullopt, just like a step that asks none; the test of
      // `failed_` below keeps such a step from being accepted.
      read.Question = Question(*question);
      read.QuestionLine = question->Line();
    }
    if (failed_) return std::nullopt;
    return read;
  }

 private:
  const ExerciseSchema& schema_;
  int project_;
  JsonReadError& error_;
  // Nothing resets this flag, so a reader serves one lesson and is then done.
  bool failed_ = false;
};

}  // namespace

// The lesson is filled in place and steps are appended, so pass an empty one. After a false return
// it may hold the title and the steps before the faulty one, and should not be used.
bool ReadLesson(const JsonValue& value, const ExerciseSchema& schema, int project, Lesson& lesson,
                JsonReadError& error) {
  LessonReader reader(schema, project, error);
  if (!reader.IsObject(value, "lesson") ||
      !reader.OnlyKnown(value, {"title", "steps"}, "a lesson")) {
    return false;
  }
  lesson.Title = reader.Text(value, "title", true);
  const JsonValue* steps = value.Find("steps");
  // Failed() is asked first so that a fault in the title is not followed by a needless check of
  // the steps.
  if (!reader.Failed() && (!steps || steps->GetKind() != Kind::Array || steps->AsArray().empty() ||
                           steps->AsArray().size() > static_cast<std::size_t>(kMaxLessonSteps))) {
    reader.Refuse(steps ? *steps : value,
                  "\"steps\" must be a list of 1 to " + std::to_string(kMaxLessonSteps) + " steps");
  }
  // Beyond this line `steps` is a non-null array with at least one element, because every other
  // case was refused above.
  if (reader.Failed()) return false;
  for (const JsonValue& step : steps->AsArray()) {
    std::optional<LessonStep> read = reader.Step(step);
    if (!read) return false;
    lesson.Steps.push_back(std::move(*read));
  }
  return true;
}

std::vector<Setting> SettingsAtStep(const std::vector<Setting>& start, const Lesson& lesson,
                                    int step) {
  std::vector<Setting> settings;
  // A repeated setting is overwritten where it stands. Starting from A=1, B=2, a step setting B=3
  // and then one setting C=4, A=5 give A=5, B=3, C=4.
  const auto take = [&settings](const std::vector<Setting>& more) {
    for (const Setting& setting : more) {
      const auto same = std::ranges::find(settings, setting.Name, &Setting::Name);
      if (same == settings.end()) {
        settings.push_back(setting);
      } else {
        same->Value = setting.Value;
      }
    }
  };
  take(start);
  // A step beyond the end counts as the last one. A negative step, or a lesson without steps,
  // makes `last` negative and yields just the start settings; the size is cast to int before 1 is
  // subtracted so that it cannot wrap around.
  const int last = std::min(step, static_cast<int>(lesson.Steps.size()) - 1);
  for (int i = 0; i <= last; ++i) take(lesson.Steps[static_cast<std::size_t>(i)].Settings);
  return settings;
}

bool CheckWindowQuestionOpenings(const std::vector<Setting>& start, const Lesson& lesson,
                                 JsonReadError& error) {
  for (int i = 0; i < static_cast<int>(lesson.Steps.size()); ++i) {
    const LessonStep& step = lesson.Steps[static_cast<std::size_t>(i)];
    if (!step.Question || step.Question->Kind != QuestionKind::Window) continue;
    const LessonQuestion& question = *step.Question;
    // The step's own settings are included, so a step can move its setting off the answer itself.
    const std::vector<Setting> opening = SettingsAtStep(start, lesson, i);
    const auto set = std::ranges::find(opening, question.Read, &Setting::Name);
    // A setting that was never set and one whose value is not held as a double both become null
    // and share the message below.
    const double* value = set != opening.end() ? std::get_if<double>(&set->Value) : nullptr;
    if (value == nullptr) {
      error = {step.QuestionLine,
               Quoted(question.Read) +
                   " must be set by the exercise's \"settings\" or by those of this window "
                   "question's step or an earlier one, so that the step opens from a known value"};
      return false;
    }
    // A fixed answer of 1.5 with an absolute tolerance of 0.1 refuses an opening value of 1.45 and
    // accepts 1.7. Named answers are passed over, as their value is not available here.
    if (question.Named == NamedAnswer::None && IsWithin(*value, question.Answer, question.Within)) {
      error = {step.QuestionLine, "the window question is already right when its step opens (" +
                                      Quoted(question.Read) + " = " + NumberText(*value) +
                                      "): its step's \"settings\" must move " +
                                      Quoted(question.Read) + " off the answer"};
      return false;
    }
  }
  return true;
}

bool IsWithin(double given, double right, const Tolerance& tolerance) {
  // A share of 0.02 of 0.034 allows 0.00068, so 0.0345 is within it and 0.035 is not. With a right
  // value of 0 a relative tolerance allows only 0 itself.
  const double allowed = tolerance.Relative ? tolerance.Amount * std::abs(right) : tolerance.Amount;
  return std::abs(given - right) <= allowed;
}

bool IsRightNumber(double given, double right, const Tolerance& tolerance) {
  if (IsWithin(given, right, tolerance)) return true;
  // An infinite right value would make the half unit below infinite too, and every finite number
  // would then count as right.
  if (right == 0 || !std::isfinite(right)) return false;
  // Half a unit of the third significant digit: 0.0228 for 0.0227501, 1.16 for 1.1573.
  const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(right))) - 2);
  // The slack takes in the binary rounding of the two decimal numbers, never a further digit.
  return std::abs(given - right) <= halfUnit * (1 + 1e-9);
}

namespace {

// The blanks a typed number may have around it and before its percent sign: space, tab, and the
// no-break spaces (U+00A0, U+202F) that some locales put before "%".
std::string_view TrimAnswerBlanks(std::string_view text) {
  constexpr std::array<std::string_view, 4> kBlanks{" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};
  bool trimmed = true;
  // Blanks can be mixed in any order, so passes repeat until one removes nothing. A tab followed
  // by a space takes two passes, because the space is tried before the tab.
  while (trimmed && !text.empty()) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

bool IsDigitText(std::string_view text) {
  // An empty text is not digits; the ambiguity test in ReadNumberAnswer relies on this before it
  // calls front().
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

NumberAnswer ReadNumberAnswer(std::string_view text, std::string_view decimalSeparator) {
  text = TrimAnswerBlanks(text);
  double scale = 1;
  if (text.ends_with('%')) {
    text.remove_suffix(1);
    // The second trim takes away blanks between the number and the sign, as in "5 %".
    text = TrimAnswerBlanks(text);
    scale = 0.01;
  }
  NumberAnswer answer;
  // The locale's own separator is tried first, so "1.157" is never ambiguous where the decimal
  // separator is a point.
  if (const std::optional<double> own = ParseDecimal(text, decimalSeparator)) {
    answer.Read = NumberAnswer::Reading::Number;
    answer.Value = *own * scale;
    return answer;
  }
  const std::string_view other = decimalSeparator == "." ? "," : ".";
  const std::size_t at = text.find(other);
  // "1,234.5" and "1,2,3" stay NotANumber. The test for an empty separator is needed because
  // searching for an empty text always succeeds, which would refuse every input.
  if (at == std::string_view::npos || text.find(other, at + 1) != std::string_view::npos ||
      (!decimalSeparator.empty() && text.find(decimalSeparator) != std::string_view::npos)) {
    return answer;
  }
  std::string swapped(text);
  swapped.replace(at, other.size(), decimalSeparator);
  const std::optional<double> value = ParseDecimal(swapped, decimalSeparator);
  if (!value) return answer;
  answer.Read = NumberAnswer::Reading::Number;
  answer.Value = *value * scale;
  // "1,157" might be a thousand one hundred and fifty-seven, its comma a group separator.
  std::string_view whole = text.substr(0, at);
  // The sign is set aside for the digit count only, so "-1,157" is ambiguous as well.
  if (whole.starts_with('+') || whole.starts_with('-')) whole.remove_prefix(1);
  const std::string_view after = text.substr(at + other.size());
  // "1,157" gives 1.157 and 1157, while "0,157" and "12,34" have one reading. The percent scale
  // applies to both readings: "1,157%" gives 0.01157 and 11.57.
  if (IsDigitText(whole) && whole.size() <= 3 && whole.front() != '0' && after.size() == 3 &&
      IsDigitText(after)) {
    std::string grouped(text);
    grouped.erase(at, other.size());
    answer.Read = NumberAnswer::Reading::Ambiguous;
    answer.OtherValue = ParseDecimal(grouped, decimalSeparator).value_or(0) * scale;
  }
  return answer;
}

}  // namespace trelvane
