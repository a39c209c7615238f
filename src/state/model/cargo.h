#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "state/model/cargo_item_data.h"
#include "state/model/cargo_slot.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct CargoDTO;

// The ship's hold: one slot for each item, and a capacity counted in pieces over all of them.
// What does not fit waits in a temporary storage, which is never saved. The hold gives up its newest
// pieces first and the storage its oldest.
class Cargo {
 public:
  // Pieces by their exact item id, oldest first. No list is empty.
  using TemporaryStorage = OrderedMap<std::string, std::vector<Item>>;

  // The argument tells whether the storage still holds anything.
  static inline Engine::Event<bool> OnTemporaryStorageChanged;

  explicit Cargo(int capacity) : _cargoCapacity(capacity) {}
  Cargo(const CargoDTO& record, int capacity);

  int CargoCapacity() const { return _cargoCapacity; }
  // Pieces stay aboard even when they exceed the new capacity; the remaining space is then negative.
  void UpdateCargoCapacity(int newCapacity) { _cargoCapacity = newCapacity; }
  int GetTakenCargoSpace() const;
  int GetRemainingSpace() const { return _cargoCapacity - GetTakenCargoSpace(); }
  bool IsFull() const { return GetRemainingSpace() <= 0; }
  bool IsEmpty() const { return GetTakenCargoSpace() == 0; }
  bool HasEnoughSpace(int quantity) const { return !IsFull() && GetRemainingSpace() >= quantity; }

  const std::vector<std::unique_ptr<CargoSlot>>& CargoSlots() const { return _cargoSlots; }
  bool HasItem(std::string_view itemId) const { return FindSlot(itemId) != nullptr; }
  bool HasAnyItemsToSell() const { return !IsEmpty(); }
  int GetCargoItemQuantity(std::string_view itemId) const;
  // What the pieces that RemoveCargoItems would take sell for.
  uint32_t CalculateItemsValue(std::string_view itemId, int currentQuantity) const;

  // Fills the hold; the rest goes to the temporary storage.
  void AddCargoItems(const CargoItemData& data, float sellPriceFactor);
  void RemoveCargoItems(std::string_view itemId, int quantity);
  void RemoveCargoItems(const Item& item, int amount) {
    RemoveCargoItems(item.GetItemPreset().ItemId, amount);
  }
  void CleanUpEmptySlots();

  const TemporaryStorage& RetrieveTempStorage() const { return _temporaryStorage; }
  bool HasAnyCargoInTemporaryStorage() const { return !_temporaryStorage.empty(); }
  int GetItemCountInTempStorage(const std::string& itemId) const;
  // Takes pieces of one item that have already left their slot.
  void MoveItemsToTemporaryStorage(const std::vector<Item>& pieces);
  // Moves as many of that amount as fit. Only the slot announces it.
  void TransferItemsFromTemporaryStorage(const Item& item, int amount);
  void RemoveItemsFromTemporaryStorage(const std::string& itemId, int quantity);
  void ClearTempStorage();

 private:
  CargoSlot* FindSlot(std::string_view itemId) const;
  void Stow(const std::vector<Item>& pieces);
  std::vector<Item> TakeFromTemporaryStorage(const std::string& itemId, int amount);

  int _cargoCapacity;
  std::vector<std::unique_ptr<CargoSlot>> _cargoSlots;
  TemporaryStorage _temporaryStorage;
};

}  // namespace Brinehold
