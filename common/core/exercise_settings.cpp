// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/exercise_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace trelvane {

// Checks setting values against a schema's rules and words the message for a value that fails.
// ReadSettings goes through a JSON object member by member: the rule is found by name, the value
// is converted if its kind and range fit, and otherwise the rule is spelled out in the error.
// SettingProblem applies the same number test to a value that is already converted, so both paths
// agree on what a number may be.
std::string NumberText(double value) {
  // Bounds such as 5000000 read better whole than as 5e+06.
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    // The bound of 1e15 keeps this cast within long long. Infinity equals its own truncation but
    // fails the bound, and NaN fails the first comparison.
    return std::to_string(static_cast<long long>(value));
  }
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 1.41 stays "1.41"; 32 characters are enough for any double.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::optional<double> ExerciseNumber(std::string_view text) {
  // A JSON number begins with "-" or a digit and ends with a digit; the reader itself would take
  // spaces around it, and a byte-order mark before.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Emptiness is tested first because front and back are undefined on an empty view.
  if (text.empty() || !(text.front() == '-' || digit(text.front())) || !digit(text.back())) {
    return std::nullopt;
  }
  const JsonReadResult read = ReadJson(text);
  if (!read.Ok || read.Value.GetKind() != JsonValue::Kind::Number) return std::nullopt;
  return read.Value.AsNumber();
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

namespace {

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
  // Finds the nearest grid point and measures the distance to it. With Minimum 0.5 and Step 0.1, x
  // = 0.7 gives 2 steps and a difference of rounding size, within the tolerance of 1e-10, while
  // 0.73 also gives 2 steps but is 0.03 away and fails.
  const double steps = std::round((x - rule.Minimum) / rule.Step);
  return std::abs(rule.Minimum + steps * rule.Step - x) <= 1e-9 * rule.Step;
}

std::optional<std::uint64_t> SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [last, ec] = std::from_chars(text.data(), end, seed);
  // from_chars stops at the first character that is no digit, so "12a" leaves last short of end. A
  // minus sign is an error for an unsigned type, and 18446744073709551616 is reported as out of
  // range.
  if (text.empty() || ec != std::errc() || last != end) return std::nullopt;
  return seed;
}

// Whether a Number or Integer rule takes x.
bool FitsNumber(const SettingRule& rule, double x) {
  // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused. Both
  // bounds themselves are allowed.
  if (!(x >= rule.Minimum && x <= rule.Maximum)) return false;
  if (rule.Kind == SettingKind::Integer) return x == std::trunc(x);
  return OnGrid(x, rule);
}

std::optional<SettingValue> ValueOf(const JsonValue& value, const SettingRule& rule) {
  using Kind = JsonValue::Kind;
  switch (rule.Kind) {
    case SettingKind::Number:
    case SettingKind::Integer: {
      if (value.GetKind() != Kind::Number) return std::nullopt;
      const double x = value.AsNumber();
      if (!FitsNumber(rule, x)) return std::nullopt;
      // Integer settings are returned as doubles too, which is why SettingProblem looks for a
      // double under both kinds.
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

}  // namespace

std::optional<std::string> SettingProblem(const SettingRule& rule, const SettingValue& value) {
  bool fits = false;
  switch (rule.Kind) {
    case SettingKind::Number:
    case SettingKind::Integer:
      // The type is tested first, as std::get throws when the variant holds another type.
      fits = std::holds_alternative<double>(value) && FitsNumber(rule, std::get<double>(value));
      break;
    case SettingKind::Bool:
      fits = std::holds_alternative<bool>(value);
      break;
    case SettingKind::Seed:
      // Any 64-bit value is a valid seed, so the type alone decides.
      fits = std::holds_alternative<std::uint64_t>(value);
      break;
  }
  if (fits) return std::nullopt;
  return Quoted(rule.Name) + " must be " + Expected(rule);
}

const SettingRule* RuleOf(const ExerciseSchema& schema, std::string_view name) {
  for (const SettingRule& rule : schema.Settings) {
    // The pointer refers to the entry in the schema's own list, so it must not outlive that list.
    if (rule.Name == name) return &rule;
  }
  return nullptr;
}

bool ReadSettings(const JsonValue& object, const ExerciseSchema& schema, int project,
                  std::vector<Setting>& settings, JsonReadError& error) {
  const auto refuse = [&](const JsonValue& where, std::string reason) {
    error = {where.Line(), std::move(reason)};
  };
  if (object.GetKind() != JsonValue::Kind::Object) {
    refuse(object, "\"settings\" must be an object");
    return false;
  }
  for (const auto& [name, value] : object.AsObject()) {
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
    // Values are appended as they pass, so after a refusal the list still holds those before the
    // bad one, and the caller must not apply it.
    settings.push_back({name, *checked});
  }
  return true;
}

}  // namespace trelvane
