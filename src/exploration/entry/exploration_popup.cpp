/*
 * Offers walking and driving as two cards and hands the chosen mode to the callback given to Show.
 * Build lays out the cards and wires both buttons to Select. Show has to follow, since it stores
 * the callback and decides from a saved flag whether driving is open. Select sets that flag when
 * walking is picked, so the car is unlocked the next time the popup is shown.
 */
#include "exploration/entry/exploration_popup.h"

#include "exploration/hud/postcard.h"
#include "shell/kit/kit.h"
#include "state/save/stowkey_save_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float PictureHeight = 330;
constexpr float DescriptionHeight = 130;

struct ModeCard {
  const char* Picture;
  const char* Description;
  const char* Icon;
  const char* Caption;
  Tone ButtonTone;
};

constexpr ModeCard OnFoot{"islands/palm", "Visit islands and chase treasure as you stroll.", "icons/boot",
                          "Walk", Tone::Go};
constexpr ModeCard ByCar{"ships/schooner", "Your crew gathers the finds while you travel.", "icons/car",
                         "Drive", Tone::Sea};

Ui::Node<PushButton> BuildCard(Kit& ui, const ModeCard& card) {
  // The button is made inside the callback and carried out through this optional. CardColumn must
  // run the callback before it returns, or the dereference at the end would find nothing.
  std::optional<Ui::Node<PushButton>> button;
  ui.CardColumn([&] {
    ui.View<Postcard>(PictureHeight)->SetPicture(Sprite{card.Picture});
    ui.Label(Style::Caption, card.Description)
        .MinHeight(DescriptionHeight)
        .Grow()
        ->SetAlignment(Engine::Text::Alignment::Center);
    button = ui.Button(Sprite{card.Icon}, card.Caption, card.ButtonTone, ButtonSize::Large);
  });
  return *button;
}

}  // namespace

void ExplorationPopup::Build(Kit& ui) {
  BuildWindow(ui, "Set Sail", [&] {
    ui.Grid(2, [&] {
        _walkingModeButton = BuildCard(ui, OnFoot).Name("WalkingModeButton");
        _carModeButton = BuildCard(ui, ByCar).Name("CarModeButton");
      }).Gap(Theme::Gap);
    _textForDisabledCarModeButton =
        ui.IconLabel(Sprite{"icons/lock"}, Style::Caption, "Car mode opens after your first walk.")
            .Justify(Ui::Align::Center);
  });
  _walkingModeButton->Clicked.Subscribe(*this, [this] { Select(ExplorationMode::WalkingMode); });
  _carModeButton->Clicked.Subscribe(*this, [this] { Select(ExplorationMode::CarMode); });
}

void ExplorationPopup::Show(std::function<void(ExplorationMode)> onSelected) {
  _onSelected = std::move(onSelected);
  // A player with no saved value gets the default 0, which keeps the car locked.
  const bool hasWalked = StowkeySaveManager::Load<int32_t>(Constants::WalkingModeVisitedKey, 0) != 0;
  _carModeButton->SetInteractable(hasWalked);
  _textForDisabledCarModeButton->SetActive(!hasWalked);
}

void ExplorationPopup::Select(ExplorationMode mode) {
  // Taking the callback out first makes the choice count once: a second tap before the popup has
  // closed finds it empty and returns.
  const auto onSelected = std::exchange(_onSelected, nullptr);
  if (!onSelected) return;
  if (mode == ExplorationMode::WalkingMode) {
    StowkeySaveManager::Save<int32_t>(Constants::WalkingModeVisitedKey, 1);
  }
  onSelected(mode);
  Close();
}

}  // namespace Brinehold
