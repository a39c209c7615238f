/*
 * Prices a piece of goods and creates pieces, with the cargo overload passing through the preset
 * one so that both share its null check.
 */
#include "state/model/item.h"

#include "state/util/rounding.h"

namespace Brinehold {

uint32_t Item::GetFinalSellPrice() const {
  // A factor of 0.5 on a base of 25 gives 12.5 before CeilTo makes it whole.
  return CeilTo<uint32_t>(_sellPriceFactor * static_cast<float>(_baseGoldValue));
}

namespace ItemsFactory {

std::optional<Item> CreateItemInstance(const ItemPreset* preset, uint32_t baseGoldValue,
                                       float sellPriceFactor) {
  if (!preset) return std::nullopt;
  return Item(*preset, baseGoldValue, sellPriceFactor);
}

std::optional<Item> CreateItemInstance(const CargoItemData& data, float sellPriceFactor) {
  return CreateItemInstance(data.GetItemPreset(), data.GoldPricePerPiece(), sellPriceFactor);
}

}  // namespace ItemsFactory
}  // namespace Brinehold
