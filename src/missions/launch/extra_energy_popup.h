#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class AdButton;
class CurrencyButton;

// Offers a little energy for watching an advert, or all of it for gold.
class ExtraEnergyPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::ExtraEnergy;
  static constexpr int RefillCost = 1000;

  ExtraEnergyPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show();

 private:
  // A card with so many bolts, the amount, and the button that `button` builds. Returns the amount's label.
  static Ref<Ui::Label> BuildOffer(Kit& ui, int bolts, const Engine::Action& button);

  void OnEnergyChanged(int energy, bool hasMaxEnergy);
  void ClaimFreeEnergy();
  void AddFreeEnergy();
  void BuyExtraEnergy();
  void Grant(int energy);

  Ref<Ui::Label> _freeExtraEnergyText;
  Ref<AdButton> _claimFreeExtraEnergyButton;
  Ref<Ui::Label> _buyExtraEnergyText;
  Ref<CurrencyButton> _buyExtraEnergyButton;
  int _freeEnergyAmount = 0;
  int _buyEnergyAmount = 0;
};

}  // namespace Brinehold
