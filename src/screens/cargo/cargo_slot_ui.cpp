/*
 * Backs a square of the hold with a cargo slot, reading the goods and their amount from it on each
 * call instead of keeping copies.
 */
#include "screens/cargo/cargo_slot_ui.h"

#include "screens/cargo/hold.h"
#include "state/services/ship_service.h"

namespace Brinehold {

void CargoSlotUI::Setup(CargoSlot* cargoSlot, bool isDuringTransferMode, DraggableItemUI& draggableItemUI) {
  _cargoSlot = cargoSlot;
  BaseCargoSlotUI::Setup(isDuringTransferMode, draggableItemUI);
}

const ItemPreset* CargoSlotUI::GetItemPreset() const {
  return GetItemAmount() > 0 ? &_cargoSlot->CurrentItem()->GetItemPreset() : nullptr;
}

int CargoSlotUI::GetItemAmount() const { return _cargoSlot ? _cargoSlot->StackSize() : 0; }

void CargoSlotUI::OnItemTransferred(int amount) {
  // The slot gives up the goods first, and what it returns goes into the temporary storage.
  if (_cargoSlot) Hold::Service().MoveItemToTemporaryStorage(_cargoSlot->TransferCargoItems(amount));
}

void CargoSlotUI::OnItemDiscarded(int amount) {
  if (_cargoSlot) _cargoSlot->DiscardCurrentItem(amount);
}

}  // namespace Brinehold
