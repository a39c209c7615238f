#pragma once

#include <cstdint>
#include <string>

#include "state/util/enums.h"
#include "state/util/numeric_extensions.h"
#include "state/util/sprite_assets.h"

namespace Brinehold {

struct Price {
  uint32_t PriceValue = 0;
  Brinehold::CurrencyType CurrencyType = Brinehold::CurrencyType::Gold;

  // Rich text: the currency's icon, then the amount.
  std::string ToString() const {
    return SpriteAssets::GetCurrencyIcon(CurrencyType) + ' ' +
           NumericExtensions::ConvertToThousandsFormat(PriceValue);
  }
};

}  // namespace Brinehold
