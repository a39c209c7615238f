#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that counts from 0 and knows the names of its values.
#define BRINEHOLD_ENUM(Name, ...)            \
  enum class Name : int32_t { __VA_ARGS__ }; \
  constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

namespace Brinehold {

// An enumeration declared with BRINEHOLD_ENUM.
template <class T>
concept NamedEnum = requires(T value) {
  EnumeratorList(value);
};

namespace Enums {
namespace Detail {

std::vector<std::string> SplitEnumeratorList(std::string_view list);
std::string SeparateWords(std::string_view name);

template <NamedEnum T>
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = SplitEnumeratorList(EnumeratorList(T{}));
  return names;
}

}  // namespace Detail

template <NamedEnum T>
int Count() {
  return static_cast<int>(Detail::Names<T>().size());
}

template <NamedEnum T>
bool IsDeclared(T value) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) < Count<T>();
}

// The name as declared; the number for a value that was never declared.
template <NamedEnum T>
std::string GetEnumName(T value) {
  const int number = static_cast<int>(value);
  return IsDeclared(value) ? Detail::Names<T>()[number] : std::to_string(number);
}

// The name as the player reads it: VeryRare is "Very Rare".
template <NamedEnum T>
std::string GetPrettyEnumName(T value) {
  return Detail::SeparateWords(GetEnumName(value));
}

template <NamedEnum T>
std::optional<T> Parse(std::string_view name) {
  for (int number = 0; number < Count<T>(); ++number) {
    if (Detail::Names<T>()[number] == name) return static_cast<T>(number);
  }
  return std::nullopt;
}

template <NamedEnum T>
std::vector<T> GetEnumValues() {
  std::vector<T> values;
  for (int number = 0; number < Count<T>(); ++number) values.push_back(static_cast<T>(number));
  return values;
}

// The last value is followed by the first.
template <NamedEnum T>
T Next(T value) {
  return static_cast<T>(IsDeclared(value) ? (static_cast<int>(value) + 1) % Count<T>() : 0);
}

// The first value is preceded by the last.
template <NamedEnum T>
T Previous(T value) {
  const int number = static_cast<int>(value);
  return static_cast<T>(IsDeclared(value) && number > 0 ? number - 1 : Count<T>() - 1);
}

}  // namespace Enums
}  // namespace Brinehold
