/*
 * Cuts the enumerator text kept by BRINEHOLD_ENUM into names and splits a name into words at its
 * capitals.
 */
#include "state/util/enum_names.h"

namespace Brinehold::Enums::Detail {

std::vector<std::string> SplitEnumeratorList(std::string_view list) {
  // Starts with one empty name, so two commas give three names, in the order of their values.
  std::vector<std::string> names(1);
  for (const char letter : list) {
    if (letter == ',') {
      names.emplace_back();
    } else if (letter != ' ') {
      names.back() += letter;
    }
  }
  return names;
}

std::string SeparateWords(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    if (letter >= 'A' && letter <= 'Z' && !words.empty()) words += ' ';
    words += letter;
  }
  return words;
}

}  // namespace Brinehold::Enums::Detail
