// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/json_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_set>

namespace trelvane {

namespace {

// A read stops at the first fault; the reason travels up as this exception, caught in ReadJson.
struct ReadFault {
  // Counted from 1, because the reader's line count starts there; ReadJson copies it unchanged
  // into the error it returns.
  int Line;
  std::string Reason;
};

// The power of ten of a number's leading digit, from its JSON text: 2 for "123.4", -3 for
// "0.0012e0", 302 for "1e302". The exponent is clamped, so that no text can overflow it.
long DecimalMagnitude(std::string_view number) {
  // The text must already have passed the grammar check in Number: an exponent mark is then
  // followed by an optional sign and at least one digit, so each c - '0' below lies in 0 to 9.
  const std::size_t exponentAt = number.find_first_of("eE");
  long exponent = 0;
  if (exponentAt != std::string_view::npos) {
    std::string_view digits = number.substr(exponentAt + 1);
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    // Clamping at every step, not once at the end, keeps the next product at 1000009 or less,
    // which fits even a 32-bit long.
    for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, exponentAt);
  const std::size_t point = mantissa.find('.');
  // The digits between the sign and the point. The point's index counts the sign too, so it is
  // subtracted: "-12.5" has its point at 3, which gives the length 2 and "12".
  const std::string_view whole = mantissa.substr(mantissa.starts_with('-') ? 1 : 0,
                                                 point == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : point - (mantissa.starts_with('-') ? 1 : 0));
  // The grammar bars leading zeros, so a whole part other than "0" begins with the leading digit
  // and its length alone gives the power.
  if (whole != "0") return static_cast<long>(whole.size()) - 1 + exponent;
  if (point == std::string_view::npos) return exponent;
  const std::size_t firstDigit = mantissa.find_first_not_of('0', point + 1);
  if (firstDigit == std::string_view::npos) return exponent;  // a zero
  // For "0.05e3" the point is at 1 and the first nonzero digit at 3, so the result is 3 - 2 = 1,
  // as for 50.
  return exponent - static_cast<long>(firstDigit - point);
}

// Recursive descent over one cursor: each reading method starts at position_ and leaves it just
// past what it consumed, or throws through Fail. Value, ValueHere, Object and Array call one
// another and hand the nesting depth down. The cursor and line are never reset, so a reader serves
// for one document.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonValue Document() {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text_.starts_with(kByteOrderMark)) position_ = kByteOrderMark.size();
    SkipSpace();
    if (AtEnd()) Fail("the file is empty");
    // Depth 0 means outside every container. Object and Array receive the depth plus one, so the
    // outermost container has depth 1, the 64th nested one is still read and the 65th is refused.
    JsonValue value = Value(0);
    SkipSpace();
    if (!AtEnd()) Fail("unexpected text after the end of the document");
    return value;
  }

 private:
  // Never returns, so the code after a failed check may rely on the condition it tested. The fault
  // carries the line the cursor has reached.
  [[noreturn]] void Fail(std::string reason) const { throw ReadFault{line_, std::move(reason)}; }

  bool AtEnd() const { return position_ >= text_.size(); }
  // Has no bounds check: AtEnd must have been ruled out first.
  char Peek() const { return text_[position_]; }

  // The only place where line_ advances. That is enough because String refuses raw line feeds, so
  // they can pass only between tokens. "\r\n" counts as one line, since '\r' alone is skipped
  // without counting.
  void SkipSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++position_;
    }
  }

  void Expect(char expected, const char* what) {
    SkipSpace();
    if (AtEnd()) Fail(std::string("the file ends where ") + what + " was expected");
    if (Peek() != expected) Fail(std::string(what) + " expected");
    ++position_;
  }

  JsonValue Value(int depth) {
    SkipSpace();
    if (AtEnd()) Fail("the file ends where a value was expected");
    // Taken before the value is read, because an object or array over several lines moves line_ on
    // to its end.
    const int line = line_;
    JsonValue value = ValueHere(depth);
    value.SetLine(line);
    return value;
  }

  // The first character alone decides the kind, so nothing is ever read twice. Space must be
  // skipped and the end ruled out beforehand. Whatever matches no case goes to Number, which
  // refuses anything that is not a number.
  JsonValue ValueHere(int depth) {
    switch (Peek()) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"':
        return JsonValue(String());
      case 't':
        Word("true");
        return JsonValue(true);
      case 'f':
        Word("false");
        return JsonValue(false);
      case 'n':
        Word("null");
        return JsonValue();
      default:
        return JsonValue(Number());
    }
  }

  void Word(std::string_view word) {
    // substr stops at the end of the text, so a cut-off "tru" simply compares unequal. Letters
    // after a full word, as in "truex", are left for the caller, which finds no separator there
    // and fails.
    if (text_.substr(position_, word.size()) != word) Fail("not a JSON value");
    position_ += word.size();
  }

  JsonValue Object(int depth) {
    // Checked before any member is read, so the recursion stops at the limit however long the text
    // goes on.
    if (depth > kJsonMaxDepth) Fail("objects and arrays nest too deeply");
    ++position_;  // '{'
    JsonObject members;
    // Names seen so far, hashed: a file of a hundred thousand members is refused or read in
    // time linear in its size, not in the square of its member count.
    std::unordered_set<std::string> names;
    SkipSpace();
    // The empty object is settled here because the loop insists on a name. For the same reason a
    // comma before '}' is refused.
    if (!AtEnd() && Peek() == '}') {
      ++position_;
      return JsonValue(std::move(members));
    }
    while (true) {
      SkipSpace();
      if (AtEnd()) Fail("the file ends inside an object");
      if (Peek() != '"') Fail("a member name in double quotes expected");
      const int keyLine = line_;
      std::string key = String();
      if (!names.insert(key).second) throw ReadFault{keyLine, "\"" + key + "\" appears twice"};
      Expect(':', "':'");
      JsonValue value = Value(depth);
      members.emplace_back(std::move(key), std::move(value));
      SkipSpace();
      if (AtEnd()) Fail("the file ends inside an object");
      if (Peek() == '}') break;
      if (Peek() != ',') Fail("',' or '}' expected");
      ++position_;
    }
    ++position_;  // '}'
    return JsonValue(std::move(members));
  }

  JsonValue Array(int depth) {
    if (depth > kJsonMaxDepth) Fail("objects and arrays nest too deeply");
    ++position_;  // '['
    JsonArray elements;
    SkipSpace();
    // Only an empty array may close here: after a comma the loop calls Value, which refuses ']',
    // so "[1,]" is an error.
    if (!AtEnd() && Peek() == ']') {
      ++position_;
      return JsonValue(std::move(elements));
    }
    while (true) {
      elements.push_back(Value(depth));
      SkipSpace();
      if (AtEnd()) Fail("the file ends inside an array");
      if (Peek() == ']') break;
      if (Peek() != ',') Fail("',' or ']' expected");
      ++position_;
    }
    ++position_;  // ']'
    return JsonValue(std::move(elements));
  }

  double Number() {
    // JSON's grammar: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    const std::size_t start = position_;
    // Moves the cursor over a run of digits and returns its length; 0 tells the caller that a
    // required digit is missing.
    auto digits = [&] {
      const std::size_t from = position_;
      while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++position_;
      return position_ - from;
    };
    if (!AtEnd() && Peek() == '-') ++position_;
    if (AtEnd()) Fail("not a JSON value");
    // A leading zero ends the whole part. "012" therefore reads as 0, and the "12" left over is
    // refused by whoever asked for the value.
    if (Peek() == '0') {
      ++position_;
    } else if (digits() == 0) {
      Fail("not a JSON value");
    }
    if (!AtEnd() && Peek() == '.') {
      ++position_;
      if (digits() == 0) Fail("a digit expected after the decimal point");
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++position_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++position_;
      if (digits() == 0) Fail("a digit expected in the exponent");
    }
    const std::string_view number = text_.substr(start, position_ - start);
    double value = 0;
    // from_chars would also take words such as "inf" and "nan", so it sees only text that the
    // grammar above has accepted. It ignores the locale.
    const std::from_chars_result result =
        std::from_chars(number.data(), number.data() + number.size(), value);
    // Out of range means either too large or too close to zero, and the sign of the decimal
    // magnitude tells which: "1e400" gives 400 and is refused, "1e-400" gives -400 and becomes
    // zero.
    if (result.ec == std::errc::result_out_of_range) {
      // from_chars leaves the value alone then: an underflow reads as zero, an overflow is refused.
      if (DecimalMagnitude(number) > 0) Fail("the number " + std::string(number) + " is too large");
      // The sign survives the underflow: "-1e-400" reads as -0.0.
      return number.starts_with('-') ? -0.0 : 0.0;
    }
    return value;
  }

  std::string String() {
    ++position_;  // '"'
    std::string out;
    while (true) {
      if (AtEnd()) Fail("the file ends inside a text in double quotes");
      // Where char is signed, bytes from 0x80 up would be negative and fall under the control
      // character test, hence the conversion.
      const auto c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++position_;
        return out;
      }
      if (c < 0x20) Fail("a line break or control character inside a text in double quotes");
      if (c == '\\') {
        Escape(out);
      } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++position_;
      } else {
        Utf8Sequence(out);
      }
    }
  }

  void Escape(std::string& out) {
    ++position_;  // '\'
    if (AtEnd()) Fail("the file ends inside a text in double quotes");
    const char c = Peek();
    // The cursor passes the escape letter before the switch, so Hex4 starts on the first digit
    // after 'u'.
    ++position_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out.push_back(c);
        return;
      case 'b':
        out.push_back('\b');
        return;
      case 'f':
        out.push_back('\f');
        return;
      case 'n':
        out.push_back('\n');
        return;
      case 'r':
        out.push_back('\r');
        return;
      case 't':
        out.push_back('\t');
        return;
      case 'u':
        break;
      default:
        Fail("an unknown escape \\" + std::string(1, c) + " in a text");
    }
    std::uint32_t code = Hex4();
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A high surrogate must be followed by an escaped low one.
      if (text_.substr(position_, 2) != "\\u") Fail("a lone surrogate in a \\u escape");
      position_ += 2;
      const std::uint32_t low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate in a \\u escape");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      Fail("a lone surrogate in a \\u escape");
    }
    if (code == 0) Fail("a \\u0000 inside a text");
    AppendUtf8(out, code);
  }

  std::uint32_t Hex4() {
    // One check for all four digits, so the loop can index the text directly.
    if (position_ + 4 > text_.size()) Fail("four hexadecimal digits expected after \\u");
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[position_++];
      std::uint32_t digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        Fail("four hexadecimal digits expected after \\u");
      }
      code = code * 16 + digit;
    }
    return code;
  }

  // Expects a code point that is no surrogate and at most 0x10FFFF; Escape ensures both before the
  // call.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (code < 0x80) {
      byte(code);
    } else if (code < 0x800) {
      // For U+00E9: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits 0x29 give 0xA9.
      byte(0xC0 | (code >> 6));
      byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      byte(0xE0 | (code >> 12));
      byte(0x80 | ((code >> 6) & 0x3F));
      byte(0x80 | (code & 0x3F));
    } else {
      byte(0xF0 | (code >> 18));
      byte(0x80 | ((code >> 12) & 0x3F));
      byte(0x80 | ((code >> 6) & 0x3F));
      byte(0x80 | (code & 0x3F));
    }
  }

  // One well-formed UTF-8 sequence, copied as it stands: no overlong forms, no surrogates,
  // nothing past U+10FFFF.
  void Utf8Sequence(std::string& out) {
    const auto lead = static_cast<unsigned char>(Peek());
    int length = 0;
    std::uint32_t code = 0;
    // The gaps between these ranges are deliberate limits: 0x80 to 0xBF only continue a sequence,
    // 0xC0 and 0xC1 could start only overlong forms, and 0xF5 and above would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      Fail("the text is not UTF-8");
    }
    // Must come before the loop, which reads the following bytes without checking for the end.
    if (position_ + static_cast<std::size_t>(length) > text_.size()) Fail("the text is not UTF-8");
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text_[position_ + static_cast<std::size_t>(i)]);
      if ((next & 0xC0u) != 0x80u) Fail("the text is not UTF-8");
      code = (code << 6) | (next & 0x3Fu);
    }
    static constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by sequence length. E0 80 80 decodes to 0, below 0x800, so it is
    // overlong; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000, past the last
    // code point.
    if (code < kSmallest[static_cast<std::size_t>(length)] || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      Fail("the text is not UTF-8");
    }
    out.append(text_.substr(position_, static_cast<std::size_t>(length)));
    position_ += static_cast<std::size_t>(length);
  }

  // A view, so the caller's text must outlive the reader. The values it returns hold their own
  // copies of names and texts and do not depend on it.
  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};

// Writes names and values alike. Bytes from 0x80 up pass through unchecked, so the output is UTF-8
// only if the given text is.
void WriteString(std::string& out, const std::string& text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void WriteNumber(std::string& out, double number) {
  // to_chars would write "inf" or "nan", which ReadJson refuses. Such a number comes back as a
  // null, not as a number.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so 32
  // always suffice and the error code needs no check.
  std::array<char, 32> buffer{};
  // Shortest text that reads back to the same double, always with a point or an exponent as C
  // locale's digits: to_chars ignores the locale.
  const std::to_chars_result result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  out.append(buffer.data(), result.ptr);
}

// The caller has already placed the cursor, after the indentation or after a member's name, so a
// value writes no indentation before itself. indent is that of the line it starts on: contents go
// two spaces deeper, and the closing bracket returns to it.
void Write(std::string& out, const JsonValue& value, int indent) {
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  const std::string outer(static_cast<std::size_t>(indent), ' ');
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      out += "null";
      return;
    case JsonValue::Kind::Bool:
      out += value.AsBool() ? "true" : "false";
      return;
    case JsonValue::Kind::Number:
      WriteNumber(out, value.AsNumber());
      return;
    case JsonValue::Kind::String:
      WriteString(out, value.AsString());
      return;
    case JsonValue::Kind::Array: {
      const JsonArray& elements = value.AsArray();
      if (elements.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (std::size_t i = 0; i < elements.size(); ++i) {
        out += inner;
        Write(out, elements[i], indent + 2);
        // The comma goes after all but the last element, as JSON allows none before the bracket.
        out += i + 1 < elements.size() ? ",\n" : "\n";
      }
      out += outer + "]";
      return;
    }
    case JsonValue::Kind::Object: {
      const JsonObject& members = value.AsObject();
      if (members.empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      for (std::size_t i = 0; i < members.size(); ++i) {
        out += inner;
        WriteString(out, members[i].first);
        out += ": ";
        Write(out, members[i].second, indent + 2);
        out += i + 1 < members.size() ? ",\n" : "\n";
      }
      out += outer + "}";
      return;
    }
  }
}

}  // namespace

// A linear search that returns the first match; names can repeat only in an object built in code,
// since the reader refuses duplicates. The pointer leads into the member list, which copies of
// this value share, so it holds while one of them lives.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (GetKind() != Kind::Object) return nullptr;
  for (const auto& [name, value] : AsObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const char* JsonKindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Bool:
      return "true or false";
    case JsonValue::Kind::Number:
      return "a number";
    case JsonValue::Kind::String:
      return "a text in double quotes";
    case JsonValue::Kind::Array:
      return "a list";
    case JsonValue::Kind::Object:
      return "an object";
  }
  // Reached only by a number outside the enumerators, since each of them returns above.
  return "a value";
}

JsonReadResult ReadJson(std::string_view text) {
  JsonReadResult result;
  try {
    result.Value = Reader(text).Document();
    result.Ok = true;
  } catch (const ReadFault& fault) {
    result.Error = JsonReadError{fault.Line, fault.Reason};
  }
  return result;
}

std::string WriteJson(const JsonValue& value) {
  std::string out;
  Write(out, value, 0);
  out.push_back('\n');
  return out;
}

}  // namespace trelvane
