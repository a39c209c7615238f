#pragma once

#include "screens/cargo/cargo_drop_target.h"
#include "screens/cargo/cargo_slot_ui.h"
#include "screens/cargo/temporary_cargo_slot_ui.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

// The hold, as a grid with a square for each kind of goods.
class CargoSlotsView final : public CargoDroppableView<TemporaryCargoSlotUI> {
 public:
  // Spare squares fill the grid up to this many.
  static constexpr size_t MinSpotsCount = 16;

  void Build(Kit& ui);
  void ShowSlots(bool isDuringTransferMode, DraggableItemUI& draggableItemUI);

 private:
  TileList<CargoSlotUI> _slots;
};

}  // namespace Brinehold
