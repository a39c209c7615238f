/*
 * Loads three typefaces and finds letters in them, falling back from one face to the next. The
 * order of the list in the constructor is thus the order of the search.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/utf8.h"
#include "platform/device.h"

namespace Engine::Text {
namespace {

Font LoadFont(const std::string& path) {
  const std::optional<std::string> file = CurrentDevice().Bundle.Read(path);
  std::optional<Font> font = file ? Font::Parse(*file) : std::nullopt;
  if (!font) Log::Error("The font {path} is missing or damaged", path);
  // An empty font has no glyphs, so Find passes over it to the next face.
  return std::move(font).value_or(Font{});
}

}  // namespace

FontLibrary::FontLibrary()
    : _fonts{LoadFont("fonts/title.font"), LoadFont("fonts/body.font"), LoadFont("fonts/fallback.font")},
      _atlas(Texture::Load("fonts/glyphs.png")) {}

FontLibrary::Match FontLibrary::Find(Face face, char32_t code) const {
  // Starts at the face asked for and never turns back to an earlier one.
  for (auto index = static_cast<size_t>(face); index < _fonts.size(); ++index) {
    if (const Glyph* glyph = _fonts[index].Find(code)) return {&_fonts[index], glyph};
  }
  return {};
}

bool FontLibrary::CanSet(std::string_view text) const {
  const std::u32string codes = DecodeUtf8(text);
  return std::all_of(codes.begin(), codes.end(), [&](char32_t code) {
    // A replacement mark that the text itself contains also makes it fail.
    return code != ReplacementCharacter && (IsInvisible(code) || Find(Face::Body, code).Letter);
  });
}

bool IsInvisible(char32_t code) {
  constexpr struct {
    char32_t First, Last;
  } Ranges[] = {{0x00, 0x1F},     {0x7F, 0x9F},     {0xAD, 0xAD},     {0x200B, 0x200F},
                {0x202A, 0x202E}, {0x2060, 0x2069}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};
  // The ranges must stay in ascending order, as the first that begins beyond the code ends the
  // search: 0x41 stops at 0x7F.
  for (const auto& range : Ranges) {
    if (code < range.First) return false;
    if (code <= range.Last) return true;
  }
  return false;
}

}  // namespace Engine::Text
