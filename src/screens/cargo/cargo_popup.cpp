/*
 * Shows the hold, the discard zone and the temporary storage in one window. ShowPopup subscribes
 * to the cargo events, and each of them redraws the window through SetPopup. While _ownsStorage is
 * set, the popup is answerable for the temporary storage: TurnOffPopup ends the subscriptions and
 * clears what is left there. For that reason the close button asks first if goods would be lost.
 */
#include "screens/cargo/cargo_popup.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "screens/cargo/capacity_bar.h"
#include "screens/cargo/cargo_slots_view.h"
#include "screens/cargo/discard_item_slot_ui.h"
#include "screens/cargo/draggable_item_ui.h"
#include "screens/cargo/hold.h"
#include "screens/cargo/temporary_storage_ui.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

constexpr float BarrelSize = 84;
constexpr float DiscardZoneWidth = 156;

}  // namespace

void CargoPopup::Open(Engine::Action onCompleted) {
  // A popup that is already there gains one more listener for its closing instead of a second
  // window being opened, so several callers can wait for the same one.
  if (const Ref<CargoPopup> popup = Engine::FindFirst<CargoPopup>()) {
    if (onCompleted) popup->OnPopupClosed.Subscribe(*popup, std::move(onCompleted));
    return;
  }
  PopupManager::Show<CargoPopup>(
      [onCompleted = std::move(onCompleted)](CargoPopup& popup) { popup.ShowPopup(onCompleted); });
}

void CargoPopup::Build(Kit& ui) {
  BuildWindow(ui, "Cargo", [&] {
    ui.Row([&] {
        ui.Icon(Sprite{"stats/cargo"}, BarrelSize).Tint(Theme::Gold);
        _capacityBar = ui.View<CapacityBar>().Name("CapacityText").Grow();
      }).Gap(Theme::SmallGap);
    _emptyText = ui.Label(Style::Hint, "The hold is empty. What you find or buy is stowed here.").Hidden();
    ui.Row([&] {
        _cargoSlotsView = ui.View<CargoSlotsView>().Grow();
        ui.View<DiscardItemSlotUI>().Width(DiscardZoneWidth);
      })
        .Gap(Theme::SmallGap)
        .Align(Ui::Align::Stretch);
    _temporaryStorageUI = ui.View<TemporaryStorageUI>().Hidden();
  });
  // Made after the window and outside its contents. Both areas are handed this one picture, so
  // they share a single drag.
  _draggableItemUI = ui.View<DraggableItemUI>();
}

void CargoPopup::ShowPopup(Engine::Action onCompleted) {
  if (onCompleted) OnPopupClosed.Subscribe(*this, std::move(onCompleted));
  // The flag lets a repeated call add its listener without subscribing to the cargo events again.
  if (!std::exchange(_ownsStorage, true)) {
    CargoSlot::OnCargoChanged.Subscribe(*this, &CargoPopup::SetPopup);
    Cargo::OnTemporaryStorageChanged.Subscribe(*this, &CargoPopup::SetPopup);
  }
  // The events report only later changes, so the first view is filled in here.
  SetPopup();
}

void CargoPopup::SetPopup() {
  const Cargo& cargo = Hold::Contents();
  _capacityBar->Show(cargo);
  _capacityBar->Caption().SetText(
      fmt::format(Constants::ProgressSourceText, cargo.GetTakenCargoSpace(), cargo.CargoCapacity()));

  // Worked out anew at each change: goods in the temporary storage turn transfer mode on, and
  // removing the last of them turns it off.
  const bool isTransferMode = cargo.HasAnyCargoInTemporaryStorage();
  // In transfer mode the hint stays hidden even if the hold is empty, as there are goods waiting
  // to be moved.
  _emptyText->SetActive(cargo.IsEmpty() && !isTransferMode);
  _cargoSlotsView->ShowSlots(isTransferMode, *_draggableItemUI);
  // An area that has been emptied stays, so that nothing moves under the finger.
  if (isTransferMode || _temporaryStorageUI->IsActive()) _temporaryStorageUI->SetupStorage(*_draggableItemUI);
}

void CargoPopup::OnCloseButtonClicked() {
  // With nothing in the temporary storage there is nothing to lose, so no question is asked.
  if (!Hold::Contents().HasAnyCargoInTemporaryStorage()) {
    Close();
    return;
  }
  InfoPopup::Ask(*this, {.Title = Constants::TemporaryStoragePopupTitle,
                         .Message = Constants::TemporaryStoragePopupMessage,
                         .ConfirmButtonText = Constants::TemporaryStorageContinueButtonText,
                         .OnConfirmed = [this] { Close(); }});
}

void CargoPopup::TurnOffPopup() {
  // Done here and not at the close button, so that it does not depend on the player having closed
  // the window by that button.
  ClearStorage();
  Popup::TurnOffPopup();
}

void CargoPopup::ClearStorage() {
  // Taking the flag down makes a second call harmless: the storage is cleared once for each time
  // it was taken over.
  if (!std::exchange(_ownsStorage, false)) return;
  // The subscriptions end before the storage is cleared, or the clearing could redraw a popup that
  // is on its way out.
  CargoSlot::OnCargoChanged.Unsubscribe(*this);
  Cargo::OnTemporaryStorageChanged.Unsubscribe(*this);
  // The services may already be gone, as when the game shuts down, and then there is no storage
  // left to clear.
  if (GameServicesManager::InstanceExists()) Hold::Service().ClearTemporaryStorage();
}

}  // namespace Brinehold
