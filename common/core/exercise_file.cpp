#include "common/core/exercise_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace trelvane {

namespace {

// A number as the file writes it: the shortest text that reads back to the same double.
std::string NumberText(double value) {
  // Bounds such as 5000000 read better whole than as 5e+06.
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string Quoted(std::string_view name) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string + "\"".
  std::string text;
  text.reserve(name.size() + 2);
  text += '"';
  text += name;
  text += '"';
  return text;
}

// What a value of the rule must be, for its message.
std::string Expected(const SettingRule& rule) {
  switch (rule.Kind) {
    case SettingKind::Number: {
      std::string text =
          "a number from " + NumberText(rule.Minimum) + " to " + NumberText(rule.Maximum);
      if (rule.Step > 0) text += " in steps of " + NumberText(rule.Step);
      return text;
    }
    case SettingKind::Integer:
      return "a whole number from " + NumberText(rule.Minimum) + " to " + NumberText(rule.Maximum);
    case SettingKind::Bool:
      return "true or false";
    case SettingKind::Seed:
      return "a whole number from 0 to 18446744073709551615 in quotes";
  }
  return {};
}

// Whether x lies on the grid Minimum + k Step, allowing the rounding of a decimal text.
bool OnGrid(double x, const SettingRule& rule) {
  if (rule.Step <= 0) return true;
  const double steps = std::round((x - rule.Minimum) / rule.Step);
  return std::abs(rule.Minimum + steps * rule.Step - x) <= 1e-9 * rule.Step;
}

std::optional<std::uint64_t> SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [last, ec] = std::from_chars(text.data(), end, seed);
  if (text.empty() || ec != std::errc() || last != end) return std::nullopt;
  return seed;
}

std::optional<SettingValue> ValueOf(const JsonValue& value, const SettingRule& rule) {
  using Kind = JsonValue::Kind;
  switch (rule.Kind) {
    case SettingKind::Number:
    case SettingKind::Integer: {
      if (value.GetKind() != Kind::Number) return std::nullopt;
      const double x = value.AsNumber();
      if (!(x >= rule.Minimum && x <= rule.Maximum)) return std::nullopt;
      if (rule.Kind == SettingKind::Integer && x != std::trunc(x)) return std::nullopt;
      if (rule.Kind == SettingKind::Number && !OnGrid(x, rule)) return std::nullopt;
      return x;
    }
    case SettingKind::Bool:
      if (value.GetKind() != Kind::Bool) return std::nullopt;
      return value.AsBool();
    case SettingKind::Seed:
      if (value.GetKind() != Kind::String) return std::nullopt;
      if (const std::optional<std::uint64_t> seed = SeedOf(value.AsString())) return *seed;
      return std::nullopt;
  }
  return std::nullopt;
}

const SettingRule* RuleOf(const ExerciseSchema& schema, std::string_view name) {
  for (const SettingRule& rule : schema.Settings) {
    if (rule.Name == name) return &rule;
  }
  return nullptr;
}

class Refusal {
 public:
  explicit Refusal(ExerciseReadResult& result) : result_(result) {}
  ExerciseReadResult& operator()(const JsonValue& where, std::string reason) {
    result_.Ok = false;
    result_.Error = {where.Line(), std::move(reason)};
    return result_;
  }

 private:
  ExerciseReadResult& result_;
};

bool ReadSettings(const JsonValue& settings, const ExerciseSchema& schema, int project,
                  ExerciseReadResult& result) {
  Refusal refuse(result);
  if (settings.GetKind() != JsonValue::Kind::Object) {
    refuse(settings, "\"settings\" must be an object");
    return false;
  }
  for (const auto& [name, value] : settings.AsObject()) {
    const SettingRule* rule = RuleOf(schema, name);
    if (!rule) {
      refuse(value, Quoted(name) + " is not a setting of Project #" + std::to_string(project));
      return false;
    }
    const std::optional<SettingValue> checked = ValueOf(value, *rule);
    if (!checked) {
      refuse(value, Quoted(name) + " must be " + Expected(*rule));
      return false;
    }
    result.Value.Settings.push_back({name, *checked});
  }
  return true;
}

}  // namespace

ExerciseReadResult ReadExercise(std::string_view text, const SchemaOfProject& schemaOf) {
  ExerciseReadResult result;
  const JsonReadResult json = ReadJson(text);
  if (!json.Ok) {
    result.Error = json.Error;
    return result;
  }
  Refusal refuse(result);
  const JsonValue& root = json.Value;
  if (root.GetKind() != JsonValue::Kind::Object) {
    return refuse(root, "an exercise must be a JSON object");
  }
  const JsonValue* format = root.Find("format");
  if (!format || format->GetKind() != JsonValue::Kind::String ||
      format->AsString() != kExerciseFormat) {
    return refuse(format ? *format : root,
                  "\"format\" must be \"" + std::string(kExerciseFormat) + "\"");
  }
  const JsonValue* version = root.Find("version");
  if (!version || version->GetKind() != JsonValue::Kind::Number ||
      version->AsNumber() != kExerciseVersion) {
    return refuse(version ? *version : root, "\"version\" must be " +
                                                 std::to_string(kExerciseVersion) +
                                                 ", the version this program reads");
  }
  const JsonValue* project = root.Find("project");
  const ExerciseSchema* schema = nullptr;
  if (project && project->GetKind() == JsonValue::Kind::Number && project->AsNumber() >= 1 &&
      project->AsNumber() <= std::numeric_limits<int>::max() &&
      project->AsNumber() == std::trunc(project->AsNumber())) {
    result.Value.Project = static_cast<int>(project->AsNumber());
    schema = schemaOf(result.Value.Project);
  }
  if (!schema) return refuse(project ? *project : root, "\"project\" must be 1 or 2");

  for (const auto& [name, value] : root.AsObject()) {
    if (name == "format" || name == "version" || name == "project") continue;
    if (name == "page") {
      const bool known = value.GetKind() == JsonValue::Kind::String &&
                         std::find(schema->Pages.begin(), schema->Pages.end(), value.AsString()) !=
                             schema->Pages.end();
      if (!known) {
        std::string pages;
        for (const std::string& page : schema->Pages) {
          if (!pages.empty()) pages += ", ";
          pages += Quoted(page);
        }
        return refuse(value, "\"page\" must be one of " + pages);
      }
      result.Value.Page = value.AsString();
    } else if (name == "settings") {
      if (!ReadSettings(value, *schema, result.Value.Project, result)) return result;
    } else {
      return refuse(value, Quoted(name) + " is not part of an exercise");
    }
  }
  result.Ok = true;
  return result;
}

std::string WriteExercise(const Exercise& exercise) {
  JsonObject settings;
  for (const Setting& setting : exercise.Settings) {
    JsonValue value;
    if (const auto* number = std::get_if<double>(&setting.Value)) value = JsonValue(*number);
    if (const auto* flag = std::get_if<bool>(&setting.Value)) value = JsonValue(*flag);
    if (const auto* seed = std::get_if<std::uint64_t>(&setting.Value)) {
      value = JsonValue(std::to_string(*seed));
    }
    settings.emplace_back(setting.Name, std::move(value));
  }
  JsonObject root;
  root.emplace_back("format", JsonValue(std::string(kExerciseFormat)));
  root.emplace_back("version", JsonValue(static_cast<double>(kExerciseVersion)));
  root.emplace_back("project", JsonValue(static_cast<double>(exercise.Project)));
  if (!exercise.Page.empty()) root.emplace_back("page", JsonValue(exercise.Page));
  root.emplace_back("settings", JsonValue(std::move(settings)));
  return WriteJson(JsonValue(std::move(root)));
}

std::string ExerciseErrorText(const JsonReadError& error) {
  return "Line " + std::to_string(error.Line) + ": " + error.Reason;
}

}  // namespace trelvane
