/*
 * Stores goods in the hold and diverts the overflow to temporary storage. Incoming pieces are
 * split by the remaining space, then stowed in the slot of their item or filed under its id. Slots
 * announce their own changes, while the storage's event is raised here, except when pieces move
 * back into the hold. Slots are found by id without regard to letter case, stored pieces by the
 * exact id.
 */
#include "state/model/cargo.h"

#include <algorithm>
#include <limits>

#include "state/save/ship_dto.h"
#include "state/util/collections_extensions.h"

namespace Brinehold {

using CollectionsExtensions::RemoveAndGetItems;

Cargo::Cargo(const CargoDTO& record, int capacity) : Cargo(capacity) {
  for (const CargoSlotDTO& slot : record.cargoSlots) _cargoSlots.push_back(std::make_unique<CargoSlot>(slot));
  // A slot can load empty when its items are no longer in the catalogue.
  CleanUpEmptySlots();
}

int Cargo::GetTakenCargoSpace() const {
  int pieces = 0;
  for (const auto& slot : _cargoSlots) pieces += slot->StackSize();
  return pieces;
}

int Cargo::GetCargoItemQuantity(std::string_view itemId) const {
  const CargoSlot* slot = FindSlot(itemId);
  return slot ? slot->StackSize() : 0;
}

uint32_t Cargo::CalculateItemsValue(std::string_view itemId, int currentQuantity) const {
  const CargoSlot* slot = FindSlot(itemId);
  if (!slot) return 0;
  const std::vector<Item>& stack = slot->ItemsStack();
  uint64_t value = 0;
  // Starts at the newest pieces, the ones a removal takes: of 10, 12 and 15, the last two are
  // worth 27.
  for (auto piece = stack.end() - std::clamp(currentQuantity, 0, slot->StackSize()); piece != stack.end();
       ++piece) {
    value += piece->GetFinalSellPrice();
  }
  return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

void Cargo::AddCargoItems(const CargoItemData& data, float sellPriceFactor) {
  if (data.IsEmpty()) return;
  std::vector<Item> pieces(data.Quantity(), *ItemsFactory::CreateItemInstance(data, sellPriceFactor));
  // What fits leaves the list, and the rest remains in it for the next line: with space for 3, 5
  // pieces split into 3 and 2.
  Stow(RemoveAndGetItems(pieces, GetRemainingSpace()));
  MoveItemsToTemporaryStorage(pieces);
}

void Cargo::RemoveCargoItems(std::string_view itemId, int quantity) {
  // The slot may be destroyed during this call, so do not use the pointer afterwards.
  if (CargoSlot* slot = FindSlot(itemId)) slot->RemoveItems(quantity);
}

void Cargo::CleanUpEmptySlots() {
  std::erase_if(_cargoSlots, [](const auto& slot) { return slot->IsEmpty(); });
}

int Cargo::GetItemCountInTempStorage(const std::string& itemId) const {
  const std::vector<Item>* pieces = _temporaryStorage.TryGet(itemId);
  return pieces ? static_cast<int>(pieces->size()) : 0;
}

void Cargo::MoveItemsToTemporaryStorage(const std::vector<Item>& pieces) {
  if (pieces.empty()) return;
  // The pieces must all be of one item, since the first one's id files the whole list.
  std::vector<Item>& stored = _temporaryStorage[pieces.front().GetItemPreset().ItemId];
  stored.insert(stored.end(), pieces.begin(), pieces.end());
  CleanUpEmptySlots();
  OnTemporaryStorageChanged.Raise(true);
}

void Cargo::TransferItemsFromTemporaryStorage(const Item& item, int amount) {
  Stow(TakeFromTemporaryStorage(item.GetItemPreset().ItemId, std::min(amount, GetRemainingSpace())));
}

void Cargo::RemoveItemsFromTemporaryStorage(const std::string& itemId, int quantity) {
  if (!_temporaryStorage.contains(itemId)) return;
  TakeFromTemporaryStorage(itemId, quantity);
  OnTemporaryStorageChanged.Raise(HasAnyCargoInTemporaryStorage());
}

void Cargo::ClearTempStorage() {
  _temporaryStorage.clear();
  OnTemporaryStorageChanged.Raise(false);
}

CargoSlot* Cargo::FindSlot(std::string_view itemId) const {
  for (const auto& slot : _cargoSlots) {
    if (slot->SlotHasItem(itemId)) return slot.get();
  }
  return nullptr;
}

void Cargo::Stow(const std::vector<Item>& pieces) {
  if (pieces.empty()) return;
  CargoSlot* slot = FindSlot(pieces.front().GetItemPreset().ItemId);
  // Slots live behind pointers, so the others stay where they are when this vector grows.
  if (!slot) slot = _cargoSlots.emplace_back(std::make_unique<CargoSlot>()).get();
  slot->AddItems(pieces);
}

std::vector<Item> Cargo::TakeFromTemporaryStorage(const std::string& itemId, int amount) {
  const auto entry = _temporaryStorage.find(itemId);
  if (entry == _temporaryStorage.end()) return {};
  std::vector<Item> pieces = RemoveAndGetItems(entry->second, amount);
  // An emptied list must go, as the storage counts as filled while it has any entry.
  if (entry->second.empty()) _temporaryStorage.erase(entry);
  return pieces;
}

}  // namespace Brinehold
