/*
 * Turns a drop on the bin into a question of how many goods to discard. Receive remembers the
 * square and opens the picker, whose answer runs either Discard or Keep; both end by resetting the
 * square and forgetting it.
 */
#include "screens/cargo/discard_item_slot_ui.h"

#include "engine/tween/tweens.h"
#include "screens/cargo/cargo_item_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float BinSize = 112;
constexpr float RaisedScale = 1.3f;
constexpr float RaiseSeconds = 0.15f;

}  // namespace

void DiscardItemSlotUI::Build(Kit& ui) {
  BuildPanel(ui, Theme::CardLip, [&] {
    ui.Spacer();
    _bin = ui.Icon(Sprite{"icons/trash"}, BinSize).Tint(Theme::Coral);
    ui.Label(Style::Caption, "Drag to\ndiscard")
        .Tint(Theme::Ink)  // The muted ink is too faint on the panel's darker card.
        .Margin({.Left = -Theme::SmallGap, .Right = -Theme::SmallGap})
        ->SetAlignment(Engine::Text::Alignment::Center);
    ui.Spacer();
  });
}

// A drop is refused while the picker is open, since a second one would overwrite _draggedSlot
// before the first is answered.
bool DiscardItemSlotUI::Accepts(const BaseCargoSlotUI&) const {
  return !PopupManager::IsPopupOpened(CargoItemPopup::Type);
}

void DiscardItemSlotUI::SetHighlight(bool isOn) {
  CargoDropTarget::SetHighlight(isOn);
  // Any running tween is killed first, or a quick enter and leave would have two of them pulling
  // at the bin's scale.
  Engine::Tweens::KillAll(*_bin);
  Engine::Tweens::Scale(*_bin, isOn ? RaisedScale : 1, RaiseSeconds);
}

void DiscardItemSlotUI::Receive(BaseCargoSlotUI& slot) {
  _draggedSlot = slot;
  slot.SetIsDiscarded(true);
  PopupManager::Show<CargoItemPopup>(*this, [this, item = slot.GetItemPreset()](CargoItemPopup& picker) {
    picker.Show(*item, _draggedSlot->GetItemAmount(), Constants::DiscardItemPopupTitle,
                Constants::DiscardItemPopupMessage, Constants::DiscardItemButtonText,
                Engine::Guarded(*this, [this](int amount) { Discard(amount); }),
                Engine::Guarded(*this, [this] { Keep(); }));
    picker.WarnOfLoss();
  });
}

void DiscardItemSlotUI::Discard(int amount) {
  // Discarding has to come before Keep, because Keep lets go of the square.
  _draggedSlot->OnItemDiscarded(amount);
  GeneralServicesManager::Sounds().PlayCannonMissSfx();  // A splash.
  Keep();
}

// Whatever the square still holds comes back into sight.
void DiscardItemSlotUI::Keep() { std::exchange(_draggedSlot, nullptr)->ResetSlot(); }

}  // namespace Brinehold
