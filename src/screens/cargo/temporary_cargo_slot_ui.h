#pragma once

#include <optional>

#include "screens/cargo/base_cargo_slot_ui.h"
#include "state/model/item.h"

namespace Brinehold {

// One kind of goods in the temporary storage.
class TemporaryCargoSlotUI final : public BaseCargoSlotUI {
 public:
  TemporaryCargoSlotUI() : BaseCargoSlotUI(Ui::Horizontal) {}
  void Build(Kit& ui) { BuildSlot(ui); }
  // `item` is any piece of that kind.
  void Setup(const Item& item, DraggableItemUI& draggableItemUI);

  const ItemPreset* GetItemPreset() const override;
  int GetItemAmount() const override;
  int GetMaxItemAmount() const override;
  bool CanTransferItems() const override;
  void OnItemTransferred(int amount) override;
  void OnItemDiscarded(int amount) override;

 private:
  std::optional<Item> _item;
};

}  // namespace Brinehold
