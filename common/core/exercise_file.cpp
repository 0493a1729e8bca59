// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/exercise_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace trelvane {

namespace {

// Reads exercise text into an Exercise and writes one back as JSON. Reading has a fixed order: the
// text is parsed, format and version are checked, and the project number selects the schema before
// page, settings and lesson are looked at, because those are checked against it. The first problem
// ends the read with its line and reason, and Ok turns true only once everything has passed.
class Refusal {
 public:
  explicit Refusal(ExerciseReadResult& result) : result_(result) {}
  // Hands the result back so that a check can refuse and leave in one statement. Value may be
  // partly filled by then, so callers must look at Ok first.
  ExerciseReadResult& operator()(const JsonValue& where, std::string reason) {
    result_.Ok = false;
    result_.Error = {where.Line(), std::move(reason)};
    return result_;
  }

 private:
  ExerciseReadResult& result_;
};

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
    // A missing member has no line of its own, so the root's line is reported instead.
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
  // The range is tested before the cast, since converting a double outside int's range is
  // undefined. A project of 1.5 fails the comparison with its truncated value, and schemaOf is
  // then not asked at all.
  if (project && project->GetKind() == JsonValue::Kind::Number && project->AsNumber() >= 1 &&
      project->AsNumber() <= std::numeric_limits<int>::max() &&
      project->AsNumber() == std::trunc(project->AsNumber())) {
    result.Value.Project = static_cast<int>(project->AsNumber());
    schema = schemaOf(result.Value.Project);
  }
  // Covers a missing or malformed number as well as a project for which schemaOf returned null.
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
      // ReadSettings and ReadLesson fill in the error themselves, and Ok is still false here, so a
      // plain return is a refusal.
      if (!ReadSettings(value, *schema, result.Value.Project, result.Value.Settings,
                        result.Error)) {
        return result;
      }
    } else if (name == "lesson") {
      Lesson lesson;
      if (!ReadLesson(value, *schema, result.Value.Project, lesson, result.Error)) return result;
      result.Value.Lesson = std::move(lesson);
    } else {
      return refuse(value, Quoted(name) + " is not part of an exercise");
    }
  }
  // This waits until the loop is done because a file may put its lesson before its settings; only
  // now are the settings complete.
  if (result.Value.Lesson &&
      !CheckWindowQuestionOpenings(result.Value.Settings, *result.Value.Lesson, result.Error)) {
    return result;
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
      // A JSON number is held as a double, which is exact for every whole number only up to 2^53:
      // the seed 18446744073709551615 would become 18446744073709551616. As text it keeps every
      // digit.
      value = JsonValue(std::to_string(*seed));
    }
    settings.emplace_back(setting.Name, std::move(value));
  }
  JsonObject root;
  root.emplace_back("format", JsonValue(std::string(kExerciseFormat)));
  root.emplace_back("version", JsonValue(static_cast<double>(kExerciseVersion)));
  root.emplace_back("project", JsonValue(static_cast<double>(exercise.Project)));
  // The reader accepts a file without a page and leaves Page empty, so omitting an empty one reads
  // back the same.
  if (!exercise.Page.empty()) root.emplace_back("page", JsonValue(exercise.Page));
  root.emplace_back("settings", JsonValue(std::move(settings)));
  return WriteJson(JsonValue(std::move(root)));
}

std::string ExerciseErrorText(const JsonReadError& error) {
  return "Line " + std::to_string(error.Line) + ": " + error.Reason;
}

}  // namespace trelvane
