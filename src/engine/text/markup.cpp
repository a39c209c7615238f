/*
 * Turns text with tags into runs of letters and pictures, each with its own look. Tokenise cuts
 * the markup into tokens, TurnUnpairedTagsIntoLetters makes plain text of tags without a partner,
 * and ParseMarkup walks the rest with a list of the open tags, which Combine sums up for each run.
 * Nothing is reported as an error: what cannot be read as a tag is shown as it was written.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/utf8.h"

namespace Engine::Text {
namespace {

constexpr std::string_view LessThanTag = "<lt>";
constexpr uint32_t LargestPercentage = 1000;

// The views point into the markup or into literals, so a token must not outlive the markup it was
// cut from.
struct Token {
  enum class Kind { Letters, Picture, Open, Close };

  Kind Type = Kind::Letters;
  std::string_view Source;  // What is shown if the token turns out to be no tag.
  std::string_view Name = {};
  Emphasis Adds = {};
  Sprite Picture = {};
};

std::optional<uint32_t> ParseNumber(std::string_view digits, int base = 10) {
  uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  // The whole text must be a number: "12a" stops early and gives nothing, as do an empty text and
  // one too large for 32 bits.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view value) {
  constexpr struct {
    std::string_view Name;
    uint32_t Rgb;
  } Named[] = {{"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},   {"green", 0x00FF00},
               {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}};
  for (const auto& color : Named) {
    if (color.Name == value) return Color::Hex(color.Rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  const std::string_view digits = value.substr(1);
  const std::optional<uint32_t> number = ParseNumber(digits, 16);
  // The number of digits decides the form, since the value alone cannot tell "#0000FF" from
  // "#000000FF".
  if (number && digits.size() == 6) return Color::Hex(*number);
  // The last two digits are the opacity: "#FF800080" gives the colour FF8000 and 0x80 / 255, about
  // 0.5.
  if (number && digits.size() == 8) return Color::Hex(*number >> 8, (*number & 0xFF) / 255.0f);
  return std::nullopt;
}

// What an opening tag adds to the text inside it; nothing if it is not such a tag.
std::optional<Emphasis> ParseEmphasis(std::string_view name, std::string_view value,
                                      const StyleSheet& sheet) {
  if (name == "b" && value.empty()) return Emphasis{.Bold = true};
  if (name == "i" && value.empty()) return Emphasis{.Italic = true};
  if (name == "color") {
    if (const auto color = ParseColor(value)) return Emphasis{.Tint = color};
  }
  if (name == "size" && value.ends_with('%')) {
    // An unreadable number becomes 0 and is refused with it by the range test below. "150%" gives
    // a scale of 1.5.
    const uint32_t percentage = ParseNumber(value.substr(0, value.size() - 1)).value_or(0);
    if (percentage > 0 && percentage <= LargestPercentage) return Emphasis{.Scale = percentage / 100.0f};
  }
  if (name == "style" && !value.empty()) {
    for (const auto& style : sheet.Styles) {
      if (style.Name == value) return style.Adds;
    }
    // An unknown style still counts as a tag that adds nothing, so a paired one vanishes from the
    // text instead of being shown.
    return Emphasis{};
  }
  return std::nullopt;
}

Sprite FindSprite(std::string_view name, const StyleSheet& sheet) {
  for (const auto& sprite : sheet.Sprites) {
    if (sprite.Name == name) return sprite.Picture;
  }
  // A name that the sheet lacks is passed on in the sprite itself.
  return Sprite{std::string(name)};
}

// `source` runs from a "<" to the next ">".
Token ParseTag(std::string_view source, const StyleSheet& sheet) {
  using Kind = Token::Kind;
  const std::string_view body = source.substr(1, source.size() - 2);
  const size_t equals = body.find('=');
  // Without an equals sign the name is the whole body, since substr takes npos as "to the end". A
  // quoted value loses its quotes below: <color="red"> gives "color" and "red".
  const std::string_view name = body.substr(0, equals);
  std::string_view value = equals == body.npos ? std::string_view{} : body.substr(equals + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);

  if (source == LessThanTag) return {.Source = "<"};
  if (body == "br") return {.Source = "\n"};
  if (body.starts_with('/')) return {.Type = Kind::Close, .Source = source, .Name = body.substr(1)};
  // The body is split only at the equals sign, so the space and the word after it are part of the
  // name here.
  if (name == "sprite name")
    return {.Type = Kind::Picture, .Source = source, .Picture = FindSprite(value, sheet)};
  if (const auto index = ParseNumber(value); index && name == "sprite") {
    const Sprite picture = *index < sheet.Sprites.size() ? sheet.Sprites[*index].Picture : Sprite{};
    return {.Type = Kind::Picture, .Source = source, .Picture = picture};
  }
  if (const auto adds = ParseEmphasis(name, value, sheet)) {
    return {.Type = Kind::Open, .Source = source, .Name = name, .Adds = *adds};
  }
  return {.Source = source};
}

std::vector<Token> Tokenise(std::string_view markup, const StyleSheet& sheet) {
  std::vector<Token> tokens;
  while (!markup.empty()) {
    // The search starts at 1, so each round takes at least one byte and the loop ends. A "<" that
    // meets another "<" before any ">" is text: "a<b<i>" becomes "a", "<b" and the tag "<i>".
    const size_t next = markup.find_first_of(markup.front() == '<' ? "<>" : "<", 1);
    const bool isTag = next != markup.npos && markup[next] == '>';
    const std::string_view source = markup.substr(0, isTag ? next + 1 : next);
    tokens.push_back(isTag ? ParseTag(source, sheet) : Token{.Source = source});
    markup.remove_prefix(source.size());
  }
  return tokens;
}

// Takes the latest tag of that name off the list; false if none is open.
bool CloseLatest(std::vector<Token*>& open, std::string_view name) {
  const auto latest = std::find_if(open.rbegin(), open.rend(), [&](Token* tag) { return tag->Name == name; });
  if (latest == open.rend()) return false;
  // A reverse iterator's base lies one element further on, so the next one's base is the element
  // that was found.
  open.erase(std::next(latest).base());
  return true;
}

// Pairs are matched by name and need not nest: in <b><i></b></i> both tags are closed. The list
// points into the vector, which must not grow meanwhile.
void TurnUnpairedTagsIntoLetters(std::vector<Token>& tokens) {
  std::vector<Token*> open;
  for (Token& token : tokens) {
    if (token.Type == Token::Kind::Open) open.push_back(&token);
    if (token.Type == Token::Kind::Close && !CloseLatest(open, token.Name)) token.Type = Token::Kind::Letters;
  }
  for (Token* unclosed : open) unclosed->Type = Token::Kind::Letters;
}

// Colours and sizes replace those of the tags around them; the rest adds up.
Emphasis Combine(const std::vector<Token*>& open) {
  Emphasis look;
  for (const Token* tag : open) {
    if (tag->Adds.Tint) look.Tint = tag->Adds.Tint;
    // A scale of 1 usually means that the tag says nothing of size. A size tag is the exception,
    // so that <size=100%> inside <size=200%> returns to 1.
    if (tag->Adds.Scale != 1 || tag->Name == "size") look.Scale = tag->Adds.Scale;
    look.Bold |= tag->Adds.Bold;
    look.Italic |= tag->Adds.Italic;
    look.Uppercase |= tag->Adds.Uppercase;
  }
  return look;
}

}  // namespace

std::vector<Run> ParseMarkup(std::string_view markup, const StyleSheet& sheet) {
  std::vector<Token> tokens = Tokenise(markup, sheet);
  // Has to come before the walk below, which then finds an open partner for each closing tag that
  // is left.
  TurnUnpairedTagsIntoLetters(tokens);

  std::vector<Run> runs;
  std::vector<Token*> open;
  for (Token& token : tokens) {
    switch (token.Type) {
      case Token::Kind::Letters:
        // Combined afresh for each token, so neighbouring runs may have the same look.
        runs.push_back({.Look = Combine(open), .Letters = DecodeUtf8(token.Source)});
        break;
      case Token::Kind::Picture:
        if (token.Picture) runs.push_back({.Look = Combine(open), .Picture = token.Picture});
        break;
      case Token::Kind::Open:
        open.push_back(&token);
        break;
      case Token::Kind::Close:
        CloseLatest(open, token.Name);
        break;
    }
  }
  return runs;
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    // Only "<" can begin a tag, so ">" may stay: "a<b>" becomes "a<lt>b>" and is read back as it
    // was. Going by bytes is enough, as UTF-8 never uses this one inside a longer character.
    if (byte == '<') {
      escaped += LessThanTag;
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

std::string PlainText(std::string_view markup) {
  std::string text;
  // With an empty sheet the styles add nothing, which does not matter as looks are dropped here.
  // Pictures add no letters, <br> leaves a line break, and unpaired tags stay in the text.
  for (const Run& run : ParseMarkup(markup, {})) {
    for (const char32_t code : run.Letters) AppendUtf8(text, code);
  }
  return text;
}

}  // namespace Engine::Text
