/*
 * Prices goods and rolls their drops, taking the price factors, colours and frames from
 * CommonGameAssets.
 */
#include "state/data/item_preset.h"

#include "state/data/common_game_assets.h"
#include "state/util/random_numbers.h"
#include "state/util/rounding.h"

namespace Brinehold {
namespace {

uint32_t Discount(uint32_t value, float skillBonus) {
  // The bonus is a fraction, at most 1: 0.1 off 13 gold leaves 11.7, which is rounded up to 12.
  return skillBonus > 0 ? CeilTo<uint32_t>((1 - skillBonus) * static_cast<float>(value)) : value;
}

}  // namespace

bool ItemPreset::CanDrop() const { return !PercentChance || Randomizer::GetRandomDecision(*PercentChance); }

Engine::Color ItemPreset::GetRarityColor() const { return CommonGameAssets::GetRarityColor(Rarity); }

Engine::Sprite ItemPreset::GetItemFrame() const { return CommonGameAssets::GetRarityFrame(Rarity); }

uint32_t ItemPreset::CalculateItemValue(std::optional<float> customPriceFactor) const {
  return CeilTo<uint32_t>(customPriceFactor.value_or(ItemValueFactor) * static_cast<float>(ItemGoldValue));
}

uint32_t ItemPreset::CalculateMerchantGoldValue(float skillBonus) const {
  const float factor = CommonGameAssets::GetGameConstants().MerchantItemPriceFactor();
  // Rounding happens twice, before and after the discount. A value of 10 at a drawn factor of 1.25
  // is 12.5, so 13, and the bonus then comes off 13.
  return Discount(CalculateItemValue(factor), skillBonus);
}

uint32_t ItemPreset::CalculateSpecialAreaGoldValue(float skillBonus) const {
  const float factor = CommonGameAssets::GetGameConstants().SpecialAreaResourcePurchasePriceFactor;
  return Discount(CalculateItemValue(factor), skillBonus);
}

}  // namespace Brinehold
