#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "state/model/item.h"

namespace Brinehold {

struct CargoSlotDTO;

// The pieces of one item in the hold, oldest first. The hold drops a slot as soon as it is emptied,
// so keep a Ref to one, and expect it to be gone after taking its last piece.
class CargoSlot : public Engine::Tracked {
 public:
  // Pieces were added to or removed from any slot.
  static inline Engine::Event<> OnCargoChanged;

  CargoSlot() = default;
  // A piece whose item has left the catalogue is logged and dropped.
  explicit CargoSlot(const CargoSlotDTO& record);

  const std::vector<Item>& ItemsStack() const { return _itemsStack; }
  bool IsEmpty() const { return _itemsStack.empty(); }
  int StackSize() const { return static_cast<int>(_itemsStack.size()); }
  // The oldest piece; null when the slot is empty.
  const Item* CurrentItem() const { return IsEmpty() ? nullptr : &_itemsStack.front(); }
  // Letter case does not count.
  bool SlotHasItem(std::string_view itemId) const;

  void AddItems(const std::vector<Item>& pieces);
  // These three take the newest pieces, or all of them when there are fewer.
  void RemoveItems(int count) { TransferCargoItems(count); }
  void DiscardCurrentItem(int amount) { RemoveItems(amount); }
  std::vector<Item> TransferCargoItems(int amount);

  static void NotifyCargoChanged() { OnCargoChanged.Raise(); }

 private:
  std::vector<Item> _itemsStack;
};

}  // namespace Brinehold
