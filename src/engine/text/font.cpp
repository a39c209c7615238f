/*
 * Reads a baked font file into sorted tables and looks up glyphs and kerning in them by binary
 * search. Parse takes the header, checks the size that its counts promise, and only then copies
 * the records.
 */
#include "engine/text/font.h"

#include <algorithm>

namespace Engine::Text {
namespace {

constexpr std::string_view Magic = "FNT1";

struct Header {
  char Magic[4];
  float CapHeight;
  float Spread;  // Ems from a contour to either end of the field.
  uint32_t GlyphCount;
  uint32_t KerningCount;
};

// The file's records are laid out as ours are, and every machine that we run on is little-endian.
static_assert(sizeof(Header) == 20 && sizeof(Glyph) == 40);

template <typename Record>
std::vector<Record> TakeRecords(std::string_view& file, size_t count) {
  std::vector<Record> records(count);
  // copy returns the number of bytes it took, and the view moves on by as many, so the next call
  // reads what follows.
  file.remove_prefix(file.copy(reinterpret_cast<char*>(records.data()), count * sizeof(Record)));
  return records;
}

}  // namespace

std::optional<Font> Font::Parse(std::string_view file) {
  if (file.size() < sizeof(Header) || !file.starts_with(Magic)) return std::nullopt;
  const Header header = TakeRecords<Header>(file, 1).front();
  // Counted in 64 bits so that large counts cannot wrap. After the header, 2 glyphs and 3 pairs
  // must leave exactly 2 * 40 + 3 * 8 = 104 bytes.
  const uint64_t expectedSize =
      uint64_t{header.GlyphCount} * sizeof(Glyph) + uint64_t{header.KerningCount} * sizeof(KerningPair);
  // Written as a negation so that NaN is refused as well as zero and less.
  if (file.size() != expectedSize || !(header.Spread > 0)) return std::nullopt;

  Font font;
  font._capHeight = header.CapHeight;
  // The field spans the spread on both sides of a contour: a spread of 0.125 gives 1 / 0.25 = 4
  // per em.
  font._fieldPerEm = 1 / (2 * header.Spread);
  font._glyphs = TakeRecords<Glyph>(file, header.GlyphCount);
  font._kerning = TakeRecords<KerningPair>(file, header.KerningCount);
  return font;
}

const Glyph* Font::Find(char32_t code) const {
  const auto found = std::partition_point(_glyphs.begin(), _glyphs.end(),
                                          [&](const Glyph& glyph) { return glyph.Code < code; });
  return found != _glyphs.end() && found->Code == code ? &*found : nullptr;
}

float Font::Kerning(char32_t first, char32_t second) const {
  // Sorted by the first letter, then by the second among equal first ones.
  const auto found = std::partition_point(_kerning.begin(), _kerning.end(), [&](const KerningPair& pair) {
    return pair.First != first ? pair.First < first : pair.Second < second;
  });
  return found != _kerning.end() && found->First == first && found->Second == second ? found->Adjustment : 0;
}

}  // namespace Engine::Text
