#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// Joins each letter and the accents written after it into the one letter that has them, as Unicode's
// canonical composition does, for the letters that the fonts have: "Cafe" and a combining acute become
// "Café". What it cannot join stays as it was.
std::string ComposeLetters(std::string_view text);

}  // namespace Engine::Text
