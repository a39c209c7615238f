#pragma once

#include <vector>

#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"
#include "state/util/singleton.h"

namespace Engine::Ui {
class Dropdown;
class InputField;
}  // namespace Engine::Ui

namespace Brinehold {

// The developers' panel. A scene has one only when the game was started with --debug-panel.
class TestUI final : public Singleton<TestUI> {
 public:
  // Adds one, closed, to the scene.
  static void Create();

  void Build(Kit& ui);

  void ChangeVisibilityStatus();
  // Offers the paging only when there are pages to turn, and fills the fields with their first values.
  void InitSubPanelsButtons();
  void ShowNextPanel();
  void ShowPrevPanel();
  void SwitchSubPanel(int panelIndex);

  // These do nothing when their field does not hold a whole number.
  void AddExperience();
  void AddCurrency();
  void AddItem();

  // These do nothing away from the exploration map.
  void SpawnPirateShipActivity() { SpawnActivity(RandomActivityType::PirateShip); }
  void SpawnChestActivity() { SpawnActivity(RandomActivityType::FloatingChest); }
  void SpawnSurvivorActivity() { SpawnActivity(RandomActivityType::Survivor); }
  void SpawnFishingSpotActivity() { SpawnActivity(RandomActivityType::FishingSpot); }
  void OnManualControlChanged();

  void ConsumeEnergy();
  void UseAmmo();

 private:
  void BuildGiftsPage(Kit& ui);
  void BuildMapPage(Kit& ui);
  void BuildSpendingPage(Kit& ui);
  void InitItemsDropdown();
  void SpawnActivity(RandomActivityType type);

  bool _isVisible = false;
  int _currentSelectedSubPanel = 0;
  Ref<PushButton> _switchButton;
  Ref<Engine::Object> _mainPanel;
  Ref<PushButton> _nextSubPanelButton;
  Ref<PushButton> _prevSubPanelButton;
  std::vector<Ref<Engine::Object>> _subPanels;
  Ref<Ui::InputField> _currencyValueInputField;
  Ref<Ui::Dropdown> _currencyTypeDropdown;
  Ref<Ui::InputField> _itemQuantityInputField;
  Ref<Ui::Dropdown> _itemsDropdown;
  Ref<Ui::InputField> _expValueInputField;
};

}  // namespace Brinehold
