/*
 * Appends JSON tokens to one string and places the commas with a single flag. Token writes a comma
 * if the flag is set, then sets it; Name and Open clear it, because no comma may stand before a
 * member's value or a container's first element. Pairing brackets and giving names is up to the
 * caller, as nothing here checks it.
 */
#include "state/save/json_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Brinehold {
namespace {

template <class Number>
std::string RealText(Number value) {
  if (!std::isfinite(value)) return "0.0";
  std::string text = fmt::format("{}", value);
  // The decimal place goes before an exponent: 5 becomes 5.0, and 1e+20 becomes 1.0e+20. Without
  // an exponent the search gives npos, which min turns into the end of the text.
  if (text.find('.') == std::string::npos) text.insert(std::min(text.find('e'), text.size()), ".0");
  return text;
}

// The bytes of a multi-byte letter fail this test whether char is signed or not.
bool NeedsNoEscape(char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; }

}  // namespace

void JsonWriter::Name(std::string_view name) {
  Text(name);
  _text += ':';
  _needsComma = false;
}

void JsonWriter::Bool(bool value) { Token(value ? "true" : "false"); }

void JsonWriter::Integer(int64_t value) { Token(std::to_string(value)); }

void JsonWriter::Real(float value) { Token(RealText(value)); }

void JsonWriter::Real(double value) { Token(RealText(value)); }

void JsonWriter::Text(std::string_view value) {
  // Nearly every text is a plain name or id, and can be copied as it is.
  if (std::all_of(value.begin(), value.end(), NeedsNoEscape)) {
    Token("\"");
    _text += value;
    _text += '"';
    return;
  }
  constexpr int NoIndentation = -1;
  Token(nlohmann::json(value).dump(NoIndentation, ' ', /*ensure_ascii=*/false,
                                   nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Open(char bracket) {
  Token({&bracket, 1});
  _needsComma = false;
}

void JsonWriter::Close(char bracket) {
  _text += bracket;
  _needsComma = true;
}

void JsonWriter::Token(std::string_view token) {
  if (_needsComma) _text += ',';
  _text += token;
  _needsComma = true;
}

}  // namespace Brinehold
