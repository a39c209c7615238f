/*
 * Builds a JsonValue tree from the events of the library's SAX parser and gives checked access to
 * it. Builder keeps a stack of open containers: a value becomes the root when the stack is empty,
 * and otherwise a new array element or the value of the object's latest member. Malformed text and
 * a value of the wrong kind both surface as JsonError, while looking up a missing name gives null.
 */
#include "state/save/json_value.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Brinehold {

// Receives the parser's events, whose names the JSON library sets, and grows the tree from them.
class JsonValue::Builder {
 public:
  explicit Builder(JsonValue& root) : _root(root) {}

  bool null() { return Add(std::monostate()); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  // The parser reports integers without a minus sign here, so 5 is stored as the same type as -5.
  // From 2^63 on a value no longer fits and becomes a double, which may round it.
  bool number_unsigned(uint64_t value) {
    const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return fits ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) { return Add(value); }
  // Copied, so that the parser keeps its buffer.
  bool string(const std::string& value) { return Add(value); }
  // JSON text has no binary values, but the parser's interface demands the method.
  bool binary(const nlohmann::json::binary_t& /*value*/) { return false; }

  bool start_object(size_t /*size*/) { return Open(Object()); }
  bool key(const std::string& name) {
    // The member starts out null, and the next value event fills it. A repeated name is stored
    // again, and operator[] finds the first.
    std::get<Object>(_open.back()->_value).push_back({name, {}});
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t /*size*/) { return Open(Array()); }
  bool end_array() { return Close(); }

  bool parse_error(size_t position, const std::string& /*token*/, const std::exception& /*error*/) {
    // Throws instead of returning false, so Parse need not look at the result of sax_parse.
    throw JsonError("not JSON at byte " + std::to_string(position));
  }

 private:
  static constexpr size_t MaxDepth = 64;

  // Not a plain getter: inside an array each call appends an element, so it must be called just
  // once per value.
  JsonValue& NextValue() {
    if (_open.empty()) return _root;
    if (Array* array = std::get_if<Array>(&_open.back()->_value)) return array->emplace_back();
    return std::get<Object>(_open.back()->_value).back().Value;
  }

  template <class T>
  bool Add(T value) {
    NextValue()._value = std::move(value);
    return true;
  }

  template <class Container>
  bool Open(Container empty) {
    // Tested before the container is attached: 64 levels are accepted, and opening the 65th
    // throws.
    if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
    JsonValue& container = NextValue();
    container._value = std::move(empty);
    _open.push_back(&container);
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  JsonValue& _root;
  // The containers around the next value. Only the innermost grows, so none of them moves.
  std::vector<JsonValue*> _open;
};

JsonValue JsonValue::Parse(std::string_view text) {
  JsonValue root;
  Builder builder(root);
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return root;
}

template <class T>
const T& JsonValue::As(const char* expected) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  throw JsonError(std::string("expected ") + expected);
}

bool JsonValue::AsBool() const { return As<bool>("true or false"); }

int64_t JsonValue::AsInteger() const { return As<int64_t>("an integer"); }

double JsonValue::AsNumber() const {
  // A number written as 3 is held as an integer, so it is widened for readers that want a real
  // number.
  return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& JsonValue::AsText() const { return As<std::string>("a text"); }

const JsonValue::Array& JsonValue::AsArray() const { return As<Array>("an array"); }

const JsonValue::Object& JsonValue::AsObject() const { return As<Object>("an object"); }

const JsonValue& JsonValue::operator[](std::string_view name) const {
  // Static because it is returned by reference. Lookups can therefore be chained: when the first
  // name is missing, the second is looked up in this null value and gives null again.
  static const JsonValue nothing;
  if (const Object* members = std::get_if<Object>(&_value)) {
    for (const Member& member : *members) {
      if (member.Name == name) return member.Value;
    }
  }
  return nothing;
}

}  // namespace Brinehold
