/*
 * Cuts a type's name at compile time out of the compiler's function signature, which must contain
 * "T = " and end in ']'.
 */
#pragma once

#include <string_view>

namespace Engine {

// "Brinehold::SaveManager".
template <typename T>
constexpr std::string_view FullTypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr size_t start = signature.find("T = ") + 4;
  return signature.substr(start, signature.rfind(']') - start);
}

// "SaveManager".
template <typename T>
constexpr std::string_view TypeName() {
  // Template arguments go first, as a ':' inside them would mislead rfind.
  constexpr std::string_view plain = FullTypeName<T>().substr(0, FullTypeName<T>().find('<'));
  return plain.substr(plain.rfind(':') + 1);
}

}  // namespace Engine
