/*
 * Backs a square of the temporary storage with a sample item, whose id is used to look up the
 * present amount on each call. Moving goods into the hold is bounded by its remaining space.
 */
#include "screens/cargo/temporary_cargo_slot_ui.h"

#include "screens/cargo/hold.h"
#include "state/services/general_services_manager.h"
#include "state/services/ship_service.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {

void TemporaryCargoSlotUI::Setup(const Item& item, DraggableItemUI& draggableItemUI) {
  _item = item;
  BaseCargoSlotUI::Setup(/*isDuringTransferMode=*/true, draggableItemUI);
}

const ItemPreset* TemporaryCargoSlotUI::GetItemPreset() const {
  return GetItemAmount() > 0 ? &_item->GetItemPreset() : nullptr;
}

int TemporaryCargoSlotUI::GetItemAmount() const {
  return _item ? Hold::Contents().GetItemCountInTempStorage(_item->GetItemPreset().ItemId) : 0;
}

int TemporaryCargoSlotUI::GetMaxItemAmount() const {
  // With 3 spaces left and 5 goods waiting the limit is 3, with 8 left it is 5. A negative
  // remainder counts as 0.
  return std::clamp(Hold::Contents().GetRemainingSpace(), 0, GetItemAmount());
}

bool TemporaryCargoSlotUI::CanTransferItems() const {
  if (!Hold::Contents().IsFull()) return true;
  Hold::ShowCargoFullNotice();
  return false;
}

void TemporaryCargoSlotUI::OnItemTransferred(int amount) {
  if (amount <= 0) return;
  // CanTransferItems only tells that the hold is not full, and 2 free spaces can still be too few
  // for 3 goods.
  if (!Hold::Service().HasEnoughSpaceInCargo(amount)) {
    Hold::ShowCargoFullNotice();
    return;
  }
  // A copy, because the transfer gives this square other goods to show.
  const Item item = *_item;
  Hold::Service().TransferItemsToCargo(item, amount);
  GeneralServicesManager::Sounds().PlayGetItemSfx();
}

void TemporaryCargoSlotUI::OnItemDiscarded(int amount) {
  Hold::Service().RemoveItemsFromTemporaryStorage(_item->GetItemPreset().ItemId, amount);
}

}  // namespace Brinehold
