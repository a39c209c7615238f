#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine::Text {

// Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
  bool IsBlank() const { return Min == Max; }

  char32_t Code = 0;
  float Advance = 0;
  // The distance field's corners, which lie well outside the letter.
  Vec2 Min{};
  Vec2 Max{};
  Vec2 UvTopLeft{};
  Vec2 UvBottomRight{};
};

// The metrics of one typeface, as tools/bake/fonts.py writes them.
class Font {
 public:
  // Gives nothing for a damaged file.
  static std::optional<Font> Parse(std::string_view file);

  const Glyph* Find(char32_t code) const;

  // Ems to add between two letters.
  float Kerning(char32_t first, char32_t second) const;

  float CapHeight() const { return _capHeight; }

  // How much the distance field's value changes over one em.
  float FieldPerEm() const { return _fieldPerEm; }

 private:
  struct KerningPair {
    uint16_t First;
    uint16_t Second;
    float Adjustment;
  };

  float _capHeight = 0;
  float _fieldPerEm = 0;
  // Both are sorted by code.
  std::vector<Glyph> _glyphs;
  std::vector<KerningPair> _kerning;
};

}  // namespace Engine::Text
