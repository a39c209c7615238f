/*
 * Keeps a stack of pieces, adding and taking at its end so that the oldest stays in front. Either
 * change is finished before the event is raised, because a listener may drop an emptied slot.
 * Loading from a record raises nothing.
 */
#include "state/model/cargo_slot.h"

#include <algorithm>

#include "state/data/common_game_assets.h"
#include "state/save/ship_dto.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

CargoSlot::CargoSlot(const CargoSlotDTO& record) {
  for (const ItemDTO& piece : record.items) {
    if (const ItemPreset* preset = CommonGameAssets::GetItemPreset(piece.itemPresetId)) {
      _itemsStack.emplace_back(*preset, piece.itemValue, piece.sellPriceFactor);
    }
  }
}

bool CargoSlot::SlotHasItem(std::string_view itemId) const {
  // The front piece stands for the whole stack, so callers must not mix items.
  return !IsEmpty() && TextExtensions::EqualsIgnoreCase(CurrentItem()->GetItemPreset().ItemId, itemId);
}

void CargoSlot::AddItems(const std::vector<Item>& pieces) {
  _itemsStack.insert(_itemsStack.end(), pieces.begin(), pieces.end());
  NotifyCargoChanged();
}

std::vector<Item> CargoSlot::TransferCargoItems(int amount) {
  if (IsEmpty()) return {};
  const auto first = _itemsStack.end() - std::clamp(amount, 0, StackSize());
  // Copied into a local, so that the return needs nothing of this slot.
  std::vector<Item> pieces(first, _itemsStack.end());
  _itemsStack.erase(first, _itemsStack.end());
  NotifyCargoChanged();  // May destroy this slot.
  return pieces;
}

}  // namespace Brinehold
