#pragma once

#include <string>
#include <vector>

#include "engine/ui/raw_image.h"
#include "shell/kit/kit_fwd.h"
#include "state/data/ship_preset.h"

namespace Brinehold {

class Celebration;
class CurrencyButton;

// The carousel of all ships, cheapest first. The one that it shows can be bought, or taken to sea.
class ShipSelectionView final : public Engine::Component {
 public:
  // Both carry the ship's id.
  static inline Engine::Event<const std::string&> OnShipSelected;
  static inline Engine::Event<const std::string&> OnShipBought;

  void Build(Kit& ui);
  // Starts at the ship that the player sails.
  void Setup(const std::vector<ShipPreset>& shipPresets);

 private:
  void OnDestroy() override;
  void BuildPreview(Kit& ui);
  void BuildOffer(Kit& ui);

  void ShowNextShip();
  void ShowPrevShip();
  void ShowShip(const ShipPreset& ship);
  void RefreshView();
  void RefreshButtons();

  // These tell the player what does not fit.
  bool ValidateSpace() { return ValidateCabinsSpace() && ValidateCargoSpace(); }
  bool ValidateCabinsSpace();
  bool ValidateCargoSpace();
  int CapacityOf(ShipStatType stat) const;

  void BuyAndActivateShip();
  void ActivateCurrentShip();
  void OpenColorPopup();

  Ref<Ui::RawImage> _shipImage;
  Ref<Ui::Label> _shipNameText;
  Ref<Ui::Label> _descriptionText;
  Ref<IconText> _placeText;
  Ref<Celebration> _celebration;
  Ref<CurrencyButton> _buyShipButton;
  Ref<PushButton> _activateButton;
  Ref<Engine::Object> _activeShipUI;
  std::vector<const ShipPreset*> _allShips;
  const ShipPreset* _currentShip = nullptr;
};

}  // namespace Brinehold
