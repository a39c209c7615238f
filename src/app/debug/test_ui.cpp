/*
 * Builds a panel of cheats and carries out its commands. Create puts the view on a canvas of its
 * own; Build then makes a switch button and a hidden main panel with three pages, of which one
 * shows at a time. The gift buttons read their fields and dropdowns when clicked and pass the
 * result to the player or ship service. The map buttons work only in the exploration scene,
 * through the manager or player found there, while the spending buttons go straight to the
 * services.
 */
#include "app/debug/test_ui.h"

#include <charconv>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "exploration/exploration_manager.h"
#include "exploration/map/steering_stick.h"
#include "exploration/player/player_controller.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/data/common_game_assets.h"
#include "state/model/cargo_item_data.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

// One step above the HUD's own order, because both canvases are on the screen together and the
// panel must not tie with the HUD.
constexpr int PanelOrder = SortingOrder::Hud + 1;
constexpr float PanelWidth = 980;
constexpr float FieldWidth = 220;
constexpr float AddButtonWidth = 220;
constexpr float JoystickBottom = 300;

constexpr char ShowCaption[] = "TestPanel ON";
constexpr char HideCaption[] = "TestPanel OFF";

// One row for each spawn button: its caption, its object name and the method that a click calls.
// BuildMapPage makes the buttons from this table, so a new row is enough to add one.
constexpr struct {
  const char* Caption;
  const char* Name;
  void (TestUI::*Spawn)();
} SpawnCommands[] = {
    {"Spawn pirate ship", "SpawnPirateShipButton", &TestUI::SpawnPirateShipActivity},
    {"Spawn chest", "SpawnChestButton", &TestUI::SpawnChestActivity},
    {"Spawn survivor", "SpawnSurvivorButton", &TestUI::SpawnSurvivorActivity},
    {"Spawn fishing spot", "SpawnFishingSpotButton", &TestUI::SpawnFishingSpotActivity},
};

GameServicesManager& Services() { return GameServicesManager::Instance(); }

// The first voyage has a ship of its own, which the panel leaves alone.
bool IsOnExplorationMap() { return Engine::World::Get<Engine::Scenes>().ActiveIndex() == SceneIndex::Game; }

// Gives a number only when the whole text is one that fits the type: "50" gives 50, while "50x"
// stops at the x and gives nothing. Empty text, a leading space or plus sign, and a value out of
// range also give nothing. A minus sign is accepted, so callers can get a negative amount.
template <typename Integer>
std::optional<Integer> ReadNumber(const Ui::InputField& field) {
  const std::string text = field.GetText();
  const char* end = text.data() + text.size();
  Integer number = 0;
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

Ref<Ui::InputField> NumberField(Kit& ui, std::string_view name) {
  return ui.TextField().Name(name).Width(FieldWidth);
}

// Builds the stick on a canvas under the object it is given. OnManualControlChanged hands this
// function to the player controller instead of calling it.
void BuildJoystick(Engine::Object& root) {
  Kit ui{root};
  ui.ScreenCanvas(SortingOrder::Hud, [&] {
    ui.View<SteeringStick>().Name("DebugStick").Anchor(Ui::Anchor::Bottom, {0, JoystickBottom});
  });
}

}  // namespace

// The top margin adds the bar's height to the usual screen margin, so the switch button starts
// below the top bar.
void TestUI::Create() {
  Kit ui;
  ui.ScreenCanvas(PanelOrder, [&] {
      ui.SafeArea([&] {
        ui.View<TestUI>()
            .AlignSelf(Ui::Align::Center, Ui::Align::Start)
            .Margin({.Top = TopBar::Height + Theme::ScreenMargin});
      });
    }).Name("DebugPanel");
}

// The widgets come first and the setup after them: InitSubPanelsButtons counts the pages and
// writes into fields that BuildGiftsPage creates, and SwitchSubPanel needs the filled list.
void TestUI::Build(Kit& ui) {
  ui.Column([&] {
      _switchButton = ui.Button(ShowCaption, Tone::Coral, ButtonSize::Small)
                          .Name("DebugSwitchButton")
                          .AlignSelf(Ui::Align::Center)
                          .OnClick(*this, &TestUI::ChangeVisibilityStatus);
      _mainPanel = ui.DarkPanel([&] {
                       ui.Row([&] {
                         _prevSubPanelButton = ui.Button("Previous", Tone::Wood).Name("PrevSubPanelButton");
                         ui.Spacer();
                         _nextSubPanelButton = ui.Button("Next", Tone::Wood).Name("NextSubPanelButton");
                       });
                       // The order here is the page order: 0 for gifts, 1 for the map, 2 for
                       // spending. Each page gets its own column, which SwitchSubPanel shows or
                       // hides as a whole.
                       for (const auto page :
                            {&TestUI::BuildGiftsPage, &TestUI::BuildMapPage, &TestUI::BuildSpendingPage}) {
                         _subPanels.push_back(ui.Column([&] { (this->*page)(ui); }).Gap(Theme::SmallGap));
                       }
                     })
                       .Name("MainPanel")
                       .Width(PanelWidth)
                       .Hidden();
    }).Gap(Theme::SmallGap);
  InitSubPanelsButtons();
  // The pages were all built as shown; this leaves only the first one active.
  SwitchSubPanel(0);
}

void TestUI::InitSubPanelsButtons() {
  const bool hasPages = _subPanels.size() > 1;
  for (const auto& [button, turn] : {std::pair{_prevSubPanelButton, &TestUI::ShowPrevPanel},
                                     std::pair{_nextSubPanelButton, &TestUI::ShowNextPanel}}) {
    button->SetActive(hasPages);
    // Cleared first so that calling this again leaves one handler; with two, a click would turn
    // two pages.
    button->Clicked.Clear();
    button->Clicked.Subscribe(*this, turn);
  }
  _currencyValueInputField->SetText("1000");
  _expValueInputField->SetText("50");
  _itemQuantityInputField->SetText("1");
}

// Each row holds its own fields followed by an Add button that calls the given method. The fields
// are stored in members because the click handlers read them long after this has returned.
void TestUI::BuildGiftsPage(Kit& ui) {
  const auto giftRow = [&](std::string_view buttonName, void (TestUI::*give)(), const Ui::Contents& fields) {
    ui.Row([&] {
        fields();
        ui.Button("Add").Name(buttonName).Width(AddButtonWidth).OnClick(*this, give);
      }).Gap(Theme::SmallGap);
  };
  giftRow("AddExperienceButton", &TestUI::AddExperience, [&] {
    ui.Label(Style::Hud, "Experience").Grow();
    _expValueInputField = NumberField(ui, "ExpValueInputField");
  });
  giftRow("AddCurrencyButton", &TestUI::AddCurrency, [&] {
    _currencyTypeDropdown = ui.Dropdown().Name("CurrencyTypeDropdown").Grow();
    _currencyValueInputField = NumberField(ui, "CurrencyValueInputField");
  });
  giftRow("AddItemButton", &TestUI::AddItem, [&] {
    _itemsDropdown = ui.Dropdown().Name("ItemsDropdown").Grow();
    _itemQuantityInputField = NumberField(ui, "ItemQuantityInputField");
  });

  // The options are the enum's own names, because AddCurrency parses the chosen text back into a
  // type.
  std::vector<std::string> currencies;
  for (const auto type : Enums::GetEnumValues<CurrencyType>()) currencies.push_back(Enums::GetEnumName(type));
  _currencyTypeDropdown->SetOptions(std::move(currencies));
  InitItemsDropdown();
}

// Lists bare item ids, since AddItem looks the preset up by the chosen text. Captions of another
// kind would need a mapping back to the id.
void TestUI::InitItemsDropdown() {
  std::vector<std::string> ids;
  for (const ItemPreset& item : CommonGameAssets::GetAvailableItems()) ids.push_back(item.ItemId);
  _itemsDropdown->SetOptions(std::move(ids));
}

void TestUI::BuildMapPage(Kit& ui) {
  for (const auto& command : SpawnCommands) {
    ui.Button(command.Caption, Tone::Sea).Name(command.Name).OnClick(*this, command.Spawn);
  }
  ui.Button("Manual control", Tone::Gold).OnClick(*this, &TestUI::OnManualControlChanged);
}

void TestUI::BuildSpendingPage(Kit& ui) {
  ui.Button("Consume energy", Tone::Sea).OnClick(*this, &TestUI::ConsumeEnergy);
  ui.Button("Use ammo", Tone::Sea).OnClick(*this, &TestUI::UseAmmo);
}

// The caption follows the state: a closed panel shows "TestPanel ON" and an open one "TestPanel
// OFF", so the button names what a click will do.
void TestUI::ChangeVisibilityStatus() {
  _isVisible = !_isVisible;
  _mainPanel->SetActive(_isVisible);
  _switchButton->SetText(_isVisible ? HideCaption : ShowCaption);
}

// Wraps past the end: with three pages, page 2 leads to (2 + 1) % 3 = 0.
void TestUI::ShowNextPanel() {
  SwitchSubPanel((_currentSelectedSubPanel + 1) % static_cast<int>(_subPanels.size()));
}

// Wraps before the start: from page 0 the page count stands in for the index, so three pages give
// 3 - 1 = 2; from page 2 it is 2 - 1 = 1.
void TestUI::ShowPrevPanel() {
  SwitchSubPanel(
      (_currentSelectedSubPanel > 0 ? _currentSelectedSubPanel : static_cast<int>(_subPanels.size())) - 1);
}

// Sets every page and not just the two that change, so one page is active whatever was shown
// before. An index outside the list would hide them all.
void TestUI::SwitchSubPanel(int panelIndex) {
  _currentSelectedSubPanel = panelIndex;
  for (int index = 0; index < std::ssize(_subPanels); ++index)
    _subPanels[index]->SetActive(index == panelIndex);
}

void TestUI::AddExperience() {
  if (const auto amount = ReadNumber<int64_t>(*_expValueInputField))
    Services().GetPlayerService().AddExperience(*amount);
}

// Needs both a known currency name and a readable amount; if either is missing, nothing is added.
void TestUI::AddCurrency() {
  const auto type = Enums::Parse<CurrencyType>(_currencyTypeDropdown->ChosenText());
  const auto amount = ReadNumber<int64_t>(*_currencyValueInputField);
  if (type && amount) Services().GetPlayerService().AddCurrency(*type, *amount);
}

// The item carries its default gold value as its price, with a factor of 1. The popup call comes
// after the add, so that it judges the temporary storage as this cargo left it.
void TestUI::AddItem() {
  const ItemPreset* item = CommonGameAssets::GetItemPreset(_itemsDropdown->ChosenText());
  const auto quantity = ReadNumber<int32_t>(*_itemQuantityInputField);
  if (!item || !quantity) return;
  ShipService& ships = Services().GetShipService();
  ships.AddCargoItem({item, *quantity, item->CalculateDefaultGoldValue()}, /*sellPriceFactor=*/1);
  ships.ShowCargoPopupIfTemporaryStorageHasItems();
}

void TestUI::SpawnActivity(RandomActivityType type) {
  if (!IsOnExplorationMap()) return;
  // The scene index alone is not enough: without a manager in the scene the click is dropped.
  if (const auto map = Engine::FindFirst<ExplorationManager>())
    map->Activities().SpawnRandomActivityNearbyUser(type);
}

void TestUI::OnManualControlChanged() {
  if (!IsOnExplorationMap()) return;
  if (const auto player = Engine::FindFirst<PlayerController>()) player->SetManualControlState(BuildJoystick);
}

void TestUI::ConsumeEnergy() { Services().GetMapSagaService().ConsumeEnergy(1); }

void TestUI::UseAmmo() { Services().GetShipService().GetShip().DecreaseAmmo(1); }

}  // namespace Brinehold
