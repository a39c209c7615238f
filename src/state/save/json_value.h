#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Brinehold {

// Text that is not JSON, or JSON of the wrong shape.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed JSON value whose members keep their order. It spares its readers the JSON library's
// header, and its nesting is limited, so that hostile text cannot exhaust the stack.
class JsonValue {
 public:
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  // Throws JsonError, as does each As... on a value of another kind.
  static JsonValue Parse(std::string_view text);

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsText() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Object>(_value); }

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // The member of that name; a null value when there is none or this is not an object.
  const JsonValue& operator[](std::string_view name) const;

 private:
  class Builder;

  template <class T>
  const T& As(const char* expected) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

struct JsonValue::Member {
  std::string Name;
  JsonValue Value;
};

}  // namespace Brinehold
