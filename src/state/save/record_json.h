#pragma once

// Turns save records into JSON and back. A record lists its members once, in file order:
//
//   static void Members(auto& self, auto& member) {
//     member("name", self.name);
//     member.UnlessEmpty("passengers", self.passengers);  // Left out when empty.
//     member.Required("location", self.location);         // Unreadable without it.
//   }
//
// A member is a bool, an integer, a float or double, a string, a named enumeration, a DateTime,
// another record, or a std::optional (left out when absent), std::vector or OrderedMap of those.
// On reading, a missing or null member keeps its default and an unknown one is ignored.

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/save/json_value.h"
#include "state/save/json_writer.h"
#include "state/util/date_time.h"
#include "state/util/enum_names.h"
#include "state/util/ordered_map.h"

namespace Brinehold {
namespace RecordJson {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
void Write(JsonWriter& json, const T& value);
template <class T>
void Read(const JsonValue& json, T& value);

class MemberWriter {
 public:
  explicit MemberWriter(JsonWriter& json) : _json(json) {}

  template <class T>
  void operator()(std::string_view name, const T& value) {
    if constexpr (IsA<T, std::optional>) {
      if (value) (*this)(name, *value);
    } else {
      _json.Name(name);
      Write(_json, value);
    }
  }

  void UnlessEmpty(std::string_view name, const auto& value) {
    if (!value.empty()) (*this)(name, value);
  }

  // For a field that older records lack, so that one of them is written again as it was read.
  void UnlessDefault(std::string_view name, const auto& value) {
    if (value != std::remove_cvref_t<decltype(value)>{}) (*this)(name, value);
  }

  void Required(std::string_view name, const auto& value) { (*this)(name, value); }

 private:
  JsonWriter& _json;
};

class MemberReader {
 public:
  explicit MemberReader(const JsonValue& json) : _json(json) { json.AsObject(); }

  void operator()(std::string_view name, auto& value) {
    const JsonValue& member = _json[name];
    if (member.IsNull()) return;
    try {
      Read(member, value);
    } catch (const JsonError& error) {
      throw JsonError(std::string(name) + ": " + error.what());
    }
  }

  void UnlessEmpty(std::string_view name, auto& value) { (*this)(name, value); }
  void UnlessDefault(std::string_view name, auto& value) { (*this)(name, value); }

  void Required(std::string_view name, auto& value) {
    if (_json[name].IsNull()) throw JsonError(std::string(name) + ": is missing");
    (*this)(name, value);
  }

 private:
  const JsonValue& _json;
};

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (NamedEnum<Key>) {
    return Enums::GetEnumName(key);
  } else if constexpr (std::is_integral_v<Key>) {
    return std::to_string(key);
  } else {
    return key;
  }
}

template <class Key>
Key ParseKey(const std::string& text) {
  if constexpr (NamedEnum<Key>) {
    if (const std::optional<Key> key = Enums::Parse<Key>(text)) return *key;
  } else if constexpr (std::is_integral_v<Key>) {
    Key key = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, key);
    if (result.ec == std::errc() && result.ptr == end) return key;
  } else {
    return text;
  }
  throw JsonError("unknown key " + text);
}

template <class T, class Wide>
T Narrow(Wide number) {
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
    throw JsonError("number out of range");
  }
  return static_cast<T>(number);
}

template <class T>
void Write(JsonWriter& json, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    json.Bool(value);
  } else if constexpr (std::is_integral_v<T> || NamedEnum<T>) {
    json.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    json.Real(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    json.Text(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    json.Text(value.ToString());
  } else if constexpr (IsA<T, std::vector>) {
    json.BeginArray();
    for (const auto& element : value) Write(json, element);
    json.EndArray();
  } else {
    json.BeginObject();
    MemberWriter member(json);
    if constexpr (IsA<T, OrderedMap>) {
      for (const auto& [key, entry] : value) member(KeyText(key), entry);
    } else {
      T::Members(value, member);
    }
    json.EndObject();
  }
}

template <class T>
void Read(const JsonValue& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    value = Narrow<T>(json.AsInteger());
  } else if constexpr (NamedEnum<T>) {
    value = static_cast<T>(Narrow<int32_t>(json.AsInteger()));
    if (!Enums::IsDeclared(value)) throw JsonError("unknown value " + Enums::GetEnumName(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = Narrow<T>(json.AsNumber());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsText();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const std::optional<DateTime> date = DateTime::Parse(json.AsText());
    if (!date) throw JsonError("expected a date");
    value = *date;
  } else if constexpr (IsA<T, std::optional>) {
    value = typename T::value_type();
    Read(json, *value);
  } else if constexpr (IsA<T, std::vector>) {
    value.clear();
    value.reserve(json.AsArray().size());
    for (const JsonValue& element : json.AsArray()) {
      if (!element.IsNull()) Read(element, value.emplace_back());
    }
  } else if constexpr (IsA<T, OrderedMap>) {
    value.clear();
    for (const auto& [name, entry] : json.AsObject()) {
      if (!entry.IsNull()) Read(entry, value[ParseKey<typename T::key_type>(name)]);
    }
  } else {
    MemberReader member(json);
    T::Members(value, member);
  }
}

}  // namespace RecordJson

template <class Record>
std::string ToJson(const Record& record) {
  JsonWriter json;
  RecordJson::Write(json, record);
  return json.Take();
}

// Nothing for blank text or "null". Throws JsonError for anything else that is not such a record.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  const JsonValue json = JsonValue::Parse(text);
  if (json.IsNull()) return std::nullopt;
  Record record;
  RecordJson::Read(json, record);
  return record;
}

}  // namespace Brinehold
