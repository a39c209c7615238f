#pragma once

#include <cstdint>

#include "state/data/item_preset.h"

namespace Brinehold {

// An amount of one kind of goods on its way into the hold: an offer, a purchase or a reward.
class CargoItemData {
 public:
  CargoItemData(const ItemPreset* itemPreset, int32_t quantity, uint32_t goldPricePerPiece)
      : _itemPreset(itemPreset), _quantity(quantity), _goldPricePerPiece(goldPricePerPiece) {}

  const ItemPreset* GetItemPreset() const { return _itemPreset; }
  int32_t Quantity() const { return _quantity; }
  uint32_t GoldPricePerPiece() const { return _goldPricePerPiece; }

  bool IsEmpty() const { return _itemPreset == nullptr || _quantity <= 0; }
  uint32_t GetTotalItemCost() const { return static_cast<uint32_t>(_quantity) * _goldPricePerPiece; }

  void SetQuantity(int32_t quantity) { _quantity = quantity; }
  void IncreaseQuantity(int32_t quantity) { _quantity += quantity; }
  void ReduceQuantity(int32_t quantity) { _quantity -= quantity; }

 private:
  const ItemPreset* _itemPreset;
  int32_t _quantity;
  uint32_t _goldPricePerPiece;
};

}  // namespace Brinehold
