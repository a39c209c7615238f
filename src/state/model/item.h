#pragma once

#include <cstdint>
#include <optional>

#include "state/data/item_preset.h"
#include "state/model/cargo_item_data.h"

namespace Brinehold {

// One piece of goods in the hold, which remembers the price it came with.
class Item {
 public:
  Item(const ItemPreset& itemPreset, uint32_t baseGoldValue, float sellPriceFactor)
      : _itemPreset(&itemPreset), _baseGoldValue(baseGoldValue), _sellPriceFactor(sellPriceFactor) {}

  const ItemPreset& GetItemPreset() const { return *_itemPreset; }
  uint32_t BaseGoldValue() const { return _baseGoldValue; }
  float SellPriceFactor() const { return _sellPriceFactor; }

  uint32_t GetFinalSellPrice() const;
  Engine::Color GetRarityColor() const { return _itemPreset->GetRarityColor(); }

 private:
  const ItemPreset* _itemPreset;
  uint32_t _baseGoldValue;
  float _sellPriceFactor;
};

// Without a preset there is no piece.
namespace ItemsFactory {

std::optional<Item> CreateItemInstance(const ItemPreset* preset, uint32_t baseGoldValue,
                                       float sellPriceFactor);
std::optional<Item> CreateItemInstance(const CargoItemData& data, float sellPriceFactor);

}  // namespace ItemsFactory
}  // namespace Brinehold
