/*
 * Shows the occupied slots of the hold as a grid, with the empty ones left out and spare squares
 * at the end.
 */
#include "screens/cargo/cargo_slots_view.h"

#include "screens/cargo/hold.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"

namespace Brinehold {
namespace {

constexpr int Columns = 4;

}  // namespace

void CargoSlotsView::Build(Kit& ui) {
  BuildPanel(ui, Theme::Wood, [&] { ui.Scroll([&] { _slots = ui.Grid(Columns).Gap(Theme::SmallGap); }); });
}

void CargoSlotsView::ShowSlots(bool isDuringTransferMode, DraggableItemUI& draggableItemUI) {
  std::vector<CargoSlot*> slots;
  for (const auto& slot : Hold::Contents().CargoSlots()) {
    if (!slot->IsEmpty()) slots.push_back(slot.get());
  }
  // The added entries are null: 5 occupied slots get 11 spare squares, 18 get none.
  slots.resize(std::max(slots.size(), MinSpotsCount));
  _slots.Show(slots, [&](CargoSlotUI& view, CargoSlot* slot) {
    view.Setup(slot, isDuringTransferMode, draggableItemUI);
  });
}

}  // namespace Brinehold
