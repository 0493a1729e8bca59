// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A small JSON reader and writer for the files a user hands to the program (exercises, lessons):
// every value remembers the line it starts on, so that a message can say where a value is wrong,
// and reading never trusts the text: malformed UTF-8, deep nesting, duplicate keys, numbers out of
// a double's range and trailing text are refused with the line and a reason. Numbers are read and
// written with a point whatever the locale, and written with every digit a double needs.
namespace trelvane {

class JsonValue;

using JsonArray = std::vector<JsonValue>;
// An object keeps its members in the order of the file.
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  explicit JsonValue(bool value) : data_(value) {}
  explicit JsonValue(double value) : data_(value) {}
  explicit JsonValue(std::string value) : data_(std::move(value)) {}
  explicit JsonValue(JsonArray value) : data_(std::make_shared<JsonArray>(std::move(value))) {}
  explicit JsonValue(JsonObject value) : data_(std::make_shared<JsonObject>(std::move(value))) {}

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  // The value's line in the text it was read from, counted from 1; 0 for a value built in code.
  int Line() const { return line_; }
  void SetLine(int line) { line_ = line; }

  // Each accessor requires the matching kind.
  bool AsBool() const { return std::get<bool>(data_); }
  double AsNumber() const { return std::get<double>(data_); }
  const std::string& AsString() const { return std::get<std::string>(data_); }
  const JsonArray& AsArray() const { return *std::get<std::shared_ptr<JsonArray>>(data_); }
  const JsonObject& AsObject() const { return *std::get<std::shared_ptr<JsonObject>>(data_); }

  // The member `key` of an object, or null if there is none (or this is not an object).
  const JsonValue* Find(std::string_view key) const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      data_;
  int line_ = 0;
};

// The name of a kind as a message uses it: "a number", "an object"...
const char* JsonKindName(JsonValue::Kind kind);

struct JsonReadError {
  int Line = 0;  // counted from 1
  std::string Reason;
};

struct JsonReadResult {
  JsonValue Value;
  bool Ok = false;
  JsonReadError Error;  // when not Ok
};

// Objects and arrays may nest this deep, no deeper: a hostile file cannot exhaust the stack.
inline constexpr int kJsonMaxDepth = 64;

// Reads one JSON value (RFC 8259) from UTF-8 text; a byte-order mark at the start is allowed.
JsonReadResult ReadJson(std::string_view text);

// The value as indented JSON text, members in their order, numbers in the shortest form that
// reads back to the same double ("1.41", "0.1", "1e-300"); not-a-number and infinities, which
// JSON cannot hold, are written as null. Ends with a line feed.
std::string WriteJson(const JsonValue& value);

}  // namespace trelvane
