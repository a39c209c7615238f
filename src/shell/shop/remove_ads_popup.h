#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

// The ad removal on its own. Its buy button is grey while the store cannot be reached.
class RemoveAdsPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::RemoveAds;

  RemoveAdsPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup();

 private:
  void InitPurchaseUI();
  void RefreshPurchaseButtons();
  void RefreshPriceText();
  void RemoveAds();
  void StartPurchase();
  void OnPurchaseCompleted();

  Ref<Engine::Object> _choices;
  Ref<PushButton> _buyButton;
  Ref<Engine::Object> _spinner;
};

}  // namespace Brinehold
