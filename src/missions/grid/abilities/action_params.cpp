/*
 * Turns the text of an action's parameters back into numbers, with one strict template behind both
 * readers.
 */
#include "missions/grid/abilities/action_params.h"

#include <locale>
#include <sstream>

namespace Hexmarch {
namespace {

template <typename Number>
std::optional<Number> Read(const ActionParams& params, std::string_view key) {
  const auto entry = params.find(key);
  if (entry == params.end()) return std::nullopt;
  std::istringstream text{entry->second};
  text.imbue(std::locale::classic());
  Number number{};
  // The number must also use up the text: "12" passes, but "12 " does not, nor does "3.5" as an
  // int. An overflowing number fails the extraction.
  if (!(text >> number) || !text.eof()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ReadInt(const ActionParams& params, std::string_view key) {
  return Read<int>(params, key);
}

std::optional<float> ReadFloat(const ActionParams& params, std::string_view key) {
  return Read<float>(params, key);
}

}  // namespace Hexmarch
