/*
 * Decoding and encoding both go by one table, Forms. DecodeUtf8 takes characters off the front
 * through DecodeFirst, which gives nothing for a malformed one, and AppendUtf8 picks its row by
 * the size of the code. ToUpper works apart from these, on ranges of letters.
 */
#include "engine/text/utf8.h"

#include <iterator>
#include <optional>

namespace Engine::Text {
namespace {

constexpr int BitsPerTrailByte = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailBits = 0x3F;
constexpr char32_t LastCode = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;

struct Form {
  unsigned LeadMark;
  unsigned LeadBits;
  char32_t FirstCode;
};

// Indexed by the number of bytes that follow the first.
constexpr Form Forms[] = {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, 0x10000}};

struct Decoded {
  char32_t Code;
  size_t Length;
};

// Needs text that is not empty. E2 82 AC matches the row for two trail bytes and builds up 2, then
// 0x82, then 0x20AC. A character cut short by the end of the text gives nothing.
std::optional<Decoded> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  for (size_t trail = 0; trail < std::size(Forms) && trail < text.size(); ++trail) {
    const Form& form = Forms[trail];
    if ((lead & ~form.LeadBits) != form.LeadMark) continue;
    char32_t code = lead & form.LeadBits;
    for (const unsigned char byte : text.substr(1, trail)) {
      if ((byte & ~TrailBits) != TrailMark) return std::nullopt;
      code = code << BitsPerTrailByte | (byte & TrailBits);
    }
    const bool isSurrogate = code >= FirstSurrogate && code <= LastSurrogate;
    // A code that a shorter form could hold is refused: C0 80 would give 0, which is below 0x80.
    if (code < form.FirstCode || code > LastCode || isSurrogate) return std::nullopt;
    return Decoded{code, trail + 1};
  }
  return std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  while (!text.empty()) {
    // Just one byte is skipped, so a good character right after a broken one is still read.
    const Decoded first = DecodeFirst(text).value_or(Decoded{ReplacementCharacter, 1});
    codes += first.Code;
    text.remove_prefix(first.Length);
  }
  return codes;
}

void AppendUtf8(std::string& text, char32_t code) {
  int trail = std::size(Forms) - 1;
  while (code < Forms[trail].FirstCode) --trail;
  text += static_cast<char>(Forms[trail].LeadMark | code >> (trail * BitsPerTrailByte));
  while (trail-- > 0) text += static_cast<char>(TrailMark | (code >> (trail * BitsPerTrailByte) & TrailBits));
}

char32_t ToUpper(char32_t code) {
  // A single range from à to þ would also shift ÷, which has no capital. The final sigma has its
  // own row because it shares its capital with the letter after it.
  constexpr struct {
    char32_t First, Last, FirstCapital;
  } Alphabets[] = {{U'a', U'z', U'A'}, {U'à', U'ö', U'À'}, {U'ø', U'þ', U'Ø'}, {U'α', U'ρ', U'Α'},
                   {U'ς', U'ς', U'Σ'}, {U'σ', U'ϋ', U'Σ'}, {U'а', U'я', U'А'}, {U'ѐ', U'џ', U'Ѐ'}};
  for (const auto& letters : Alphabets) {
    if (code >= letters.First && code <= letters.Last) return letters.FirstCapital + (code - letters.First);
  }
  return code;
}

}  // namespace Engine::Text
