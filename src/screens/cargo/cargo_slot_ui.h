#pragma once

#include "screens/cargo/base_cargo_slot_ui.h"

namespace Brinehold {

class CargoSlot;

// A square of the hold.
class CargoSlotUI final : public BaseCargoSlotUI {
 public:
  CargoSlotUI() : BaseCargoSlotUI(Ui::Vertical) {}
  void Build(Kit& ui) { BuildSlot(ui); }
  // Without a slot it is a spare square.
  void Setup(CargoSlot* cargoSlot, bool isDuringTransferMode, DraggableItemUI& draggableItemUI);

  const ItemPreset* GetItemPreset() const override;
  int GetItemAmount() const override;
  int GetMaxItemAmount() const override { return GetItemAmount(); }
  bool CanTransferItems() const override { return true; }
  void OnItemTransferred(int amount) override;
  void OnItemDiscarded(int amount) override;

 private:
  Ref<CargoSlot> _cargoSlot;
};

}  // namespace Brinehold
