#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "state/util/enums.h"

namespace Brinehold {

// One kind of goods.
struct ItemPreset {
  std::string ItemId;
  std::string ItemName;
  std::string ItemDescription;
  Engine::Sprite ItemIcon;
  Brinehold::Rarity Rarity = Rarity::Common;
  // May be drawn at random: as a drop, an offer, a request or a special area's produce.
  bool IsDroppable = false;
  // The probability, 0 to 1, that a drop of it counts; without one it always does.
  std::optional<float> PercentChance;
  std::optional<SpecialArea> ItemSource;
  int32_t ItemGoldValue = 0;
  float ItemValueFactor = 1;

  // A new roll of the drop chance.
  bool CanDrop() const;
  bool IsItemSource(SpecialArea area) const { return ItemSource == area; }
  bool IsSellable() const { return ItemGoldValue > 0; }

  Engine::Color GetRarityColor() const;
  Engine::Sprite GetItemFrame() const;

  // Gold for one piece, rounded up. A skill bonus is the fraction taken off the price.
  uint32_t CalculateItemValue(std::optional<float> customPriceFactor = std::nullopt) const;
  uint32_t CalculateDefaultGoldValue() const { return CalculateItemValue(); }
  // Draws a new price at every call.
  uint32_t CalculateMerchantGoldValue(float skillBonus) const;
  uint32_t CalculateSpecialAreaGoldValue(float skillBonus) const;
};

}  // namespace Brinehold
