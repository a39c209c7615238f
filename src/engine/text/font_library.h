#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/system.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace Engine {
class Texture;
}

namespace Engine::Text {

// The baked typefaces and the atlas that they share.
class FontLibrary final : public System {
 public:
  struct Match {
    const Font* Typeface = nullptr;
    const Glyph* Letter = nullptr;
  };

  FontLibrary();

  const Font& GetFont(Face face) const { return _fonts[static_cast<size_t>(face)]; }

  // Empty if no face has the letter.
  Match Find(Face face, char32_t code) const;

  // False if the text would be shown with replacement marks: it is broken, or in a script that we lack.
  // That takes in every script that is joined or written from right to left.
  bool CanSet(std::string_view text) const;

  // Null if the file is missing.
  Texture* Atlas() const { return _atlas.get(); }

 private:
  std::array<Font, 3> _fonts;
  std::shared_ptr<Texture> _atlas;
};

// True for what takes no room and draws nothing: controls, joiners, direction marks.
bool IsInvisible(char32_t code);

}  // namespace Engine::Text
