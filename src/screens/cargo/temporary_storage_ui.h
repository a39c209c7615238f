#pragma once

#include "screens/cargo/cargo_drop_target.h"
#include "screens/cargo/cargo_slot_ui.h"
#include "screens/cargo/temporary_cargo_slot_ui.h"
#include "shell/kit/tile_list.h"

namespace Brinehold {

// The goods that did not fit, in a row on the water beside the ship.
class TemporaryStorageUI final : public CargoDroppableView<CargoSlotUI> {
 public:
  void Build(Kit& ui);
  // Shows the area with what the storage holds now.
  void SetupStorage(DraggableItemUI& draggableItemUI);

 private:
  TileList<TemporaryCargoSlotUI> _temporaryCargoSlots;
  Ref<Ui::Label> _hint;
};

}  // namespace Brinehold
