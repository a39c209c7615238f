#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class CapacityBar;
class CargoSlotsView;
class DraggableItemUI;
class TemporaryStorageUI;

// The ship's hold. When goods did not fit, the temporary storage lies below it and the player chooses what to
// keep: whatever is still in there when the popup goes away is lost.
class CargoPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Cargo;

  // Opens it, or leaves it open, and calls `onCompleted` when it has closed.
  static void Open(Engine::Action onCompleted = {});

  CargoPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup(Engine::Action onCompleted = {});

 private:
  void OnCloseButtonClicked() override;
  void ForceClose() override { OnCloseButtonClicked(); }
  void TurnOffPopup() override;
  void OnDestroy() override { ClearStorage(); }
  void SetPopup();
  void ClearStorage();

  Ref<CapacityBar> _capacityBar;
  Ref<Ui::Label> _emptyText;
  Ref<CargoSlotsView> _cargoSlotsView;
  Ref<TemporaryStorageUI> _temporaryStorageUI;
  Ref<DraggableItemUI> _draggableItemUI;
  bool _ownsStorage = false;  // From being filled until the storage has been cleared.
};

}  // namespace Brinehold
