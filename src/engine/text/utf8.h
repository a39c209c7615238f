#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// Stands for a broken byte, and for a letter that no font has.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Never fails: each byte that is not part of a well-formed character gives a ReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t code);

// The capital of a Western European, Greek or Cyrillic letter; anything else stays as it is.
char32_t ToUpper(char32_t code);

}  // namespace Engine::Text
