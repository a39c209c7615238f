#pragma once

#include <string>

#include "state/util/enums.h"

// Rich-text tags that draw an icon inside a label.
namespace Brinehold::SpriteAssets {

inline constexpr char GoldSprite[] = "<sprite name=\"Gold\">";
inline constexpr char GemsSprite[] = "<sprite name=\"Gems\">";

inline std::string GetCurrencyIcon(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Gold:
      return GoldSprite;
    case CurrencyType::Gems:
      return GemsSprite;
  }
  return {};
}

}  // namespace Brinehold::SpriteAssets
