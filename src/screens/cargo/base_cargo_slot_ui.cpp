/*
 * Shows a stack of goods in a square and sorts the touches on it into taps and drags. Subclasses
 * supply the item, the amounts and the effect of a transfer or a discard; RefreshSlot reads the
 * first two anew each time. During a drag a separate DraggableItemUI follows the finger while the
 * square hides its own picture. RefreshVisibility weighs emptiness, drag and discard together, so
 * it has to run after a change to one of them.
 */
#include "screens/cargo/base_cargo_slot_ui.h"

#include "engine/tween/tweens.h"
#include "screens/cargo/cargo_item_popup.h"
#include "screens/cargo/draggable_item_ui.h"
#include "shell/kit/tap_feedback.h"
#include "shell/popups/popup_manager.h"
#include "state/data/item_preset.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float HollowRadius = 28;
constexpr auto HollowColor = Theme::Ink.WithAlpha(0.26f);
// A finger that has rested this long means to pick the goods up, whichever way it then moves.
constexpr float PickUpSeconds = 0.25f;
constexpr float LandingScale = 0.7f;
constexpr float LandingSeconds = 0.3f;

}  // namespace

void BaseCargoSlotUI::BuildSlot(Kit& ui) {
  ui.Self().Size(Side).Background(HollowColor, HollowRadius);
  _itemContainer = ui.ItemPicture(Side).Hidden();
}

void BaseCargoSlotUI::Setup(bool isDuringTransferMode, DraggableItemUI& draggableItemUI) {
  _isDuringTransferMode = isDuringTransferMode;
  _draggableItemUI = draggableItemUI;
  RefreshSlot();
}

void BaseCargoSlotUI::RefreshSlot() {
  RefreshVisibility();
  // Recorded before the check for an empty square, so that goods arriving later are compared with
  // the latest amount. A change from 3 to 5 plays the landing; a refresh that finds 5 again does
  // not.
  const int amountBefore = std::exchange(_shownAmount, GetItemAmount());
  const ItemPreset* item = GetItemPreset();
  if (!item) return;

  _itemContainer->GetObject().SetName(item->ItemId);
  _itemContainer->Show(item->ItemIcon, item->Rarity);
  _itemContainer->SetAmount(std::to_string(_shownAmount));
  if (_shownAmount == amountBefore) return;
  Engine::Object& goods = _itemContainer->GetObject();
  goods.SetLocalScale(LandingScale);
  Engine::Tweens::Scale(goods, 1, LandingSeconds).SetEase(Engine::Ease::OutBack);
}

void BaseCargoSlotUI::RefreshVisibility() {
  _itemContainer->SetActive(!IsEmpty() && !_isDrag && !_isDiscarded);
}

// Ends the hiding that SetIsDiscarded asked for. Goods that are still in the square come back into
// view.
void BaseCargoSlotUI::ResetSlot() {
  _isDiscarded = false;
  RefreshVisibility();
}

void BaseCargoSlotUI::ShowTransferCargoItemPopup() {
  if (GetMaxItemAmount() == 1) {
    OnItemTransferred(1);
    return;
  }
  // The preset is held by pointer until the picker is shown, and must stay valid until then.
  // Callers make sure that the square is not empty.
  PopupManager::Show<CargoItemPopup>(*this, [this, item = GetItemPreset()](CargoItemPopup& picker) {
    picker.Show(*item, GetMaxItemAmount(), item->ItemName, item->ItemDescription,
                Constants::TransferItemButtonText,
                Engine::Guarded(*this, [this](int amount) { OnItemTransferred(amount); }));
  });
}

void BaseCargoSlotUI::OnPointerClick(const Ui::Pointer&) {
  // The test for emptiness also covers the use of GetItemPreset further down, which is null for an
  // empty square.
  if (IsEmpty() || _isDrag) return;
  PlayTapFeedback();
  if (!_isDuringTransferMode) {
    const ItemPreset& item = *GetItemPreset();
    PopupManager::ShowTooltip(
        {item.ItemName, item.ItemDescription, Engine::Text::Alignment::Center, item.GetRarityColor()},
        GetObject().Position());
  } else if (CanTransferItems()) {
    ShowTransferCargoItemPopup();
  }
}

// A quick swipe along a list that is too long for its place scrolls the list instead.
bool BaseCargoSlotUI::AcceptsDrag(const Ui::Pointer& pointer) {
  // The dragged picture can carry one stack at a time, so a second drag is refused while it is in
  // use.
  if (IsEmpty() || _draggableItemUI->IsDragging()) return false;
  const bool canScroll = GetObject().GetInParent<Ui::ScrollView>()->Range() > 0;
  const bool isAlongList = pointer.HasMovedSideways() == (_scrollDirection == Ui::Horizontal);
  // In an upright list that can scroll, a sideways move picks the goods up at once, while a move
  // up or down does so only after 0.25 seconds of holding. If the list has nothing to scroll,
  // either move will do.
  return !canScroll || !isAlongList || pointer.HeldSeconds >= PickUpSeconds;
}

void BaseCargoSlotUI::OnBeginDrag(const Ui::Pointer&) {
  // Set before RefreshVisibility, which hides the goods because of it.
  _isDrag = true;
  _draggableItemUI->StartDrag(GetItemPreset()->ItemIcon, GetObject().Position());
  RefreshVisibility();
  PlayTapFeedback();
}

void BaseCargoSlotUI::OnDrag(const Ui::Pointer& pointer) {
  if (_isDrag) _draggableItemUI->Drag(pointer.Position);
}

void BaseCargoSlotUI::FinishDrag() {
  // Both the end of the drag and OnDisable lead here, and whichever comes second finds the flag
  // cleared and does nothing. With the flag down, RefreshVisibility can show the goods again,
  // unless they are gone or discarded.
  if (!std::exchange(_isDrag, false)) return;
  if (_draggableItemUI) _draggableItemUI->EndDrag();
  RefreshVisibility();
}

}  // namespace Brinehold
