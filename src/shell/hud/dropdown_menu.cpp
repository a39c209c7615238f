/*
 * Slides a column of three buttons up from behind a menu button and back down. Build makes the
 * masked column and the button, Start measures the column and moves it out of sight, and
 * SwitchMenuState slides it between its two positions. Each entry's handler switches the menu
 * first and then does its own work.
 */
#include "shell/hud/dropdown_menu.h"

#include "engine/ui/mask.h"
#include "engine/ui/tweens.h"
#include "shell/hud/map_actions.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/settings/settings_popup.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float MenuButtonSize = 140;
// With this rim on both sides, content as wide as TouchSize comes out exactly as wide as the menu
// button.
constexpr float Rim = (MenuButtonSize - Theme::TouchSize) / 2;
constexpr float MenuShownYPosition = 0;

}  // namespace

void DropdownMenu::Build(Kit& ui) {
  const auto entries = [&] {
    ui.IconButton(Sprite{"icons/island"})
        .Name("ArchipelagoButton")
        .OnClick(*this, &DropdownMenu::ReturnToArchipelago);
    ui.IconButton(Sprite{"icons/settings"})
        .Name("SettingsButton")
        .OnClick(*this, &DropdownMenu::OpenSettingsPopup);
    ui.IconButton(Sprite{"icons/barrel"}).Name("CargoButton").OnClick(*this, &DropdownMenu::OpenCargo);
  };
  // The panel's foot stays behind the button, from the middle of which it is cut off.
  ui.Stack([&] {
      // The mask ends at the menu button's middle, so the button's upper half, 70 units, covers
      // the column's foot. The extra padding there lifts the last entry clear of it by one Rim.
      _buttonsContainer = ui.Column(entries)
                              .Name("ButtonsContainer")
                              .Gap(Rim)
                              .Padding({Rim, Rim, Rim, MenuButtonSize / 2 + Rim})
                              .Background(Theme::Chip, Theme::Radius + Rim);
    })
      .Anchor(Ui::Anchor::Center)
      .Pivot(Ui::Anchor::Bottom)
      .With<Ui::Mask>();
  _menuStateButton = ui.IconButton(Sprite{"shapes/menu"}, Tone::Wood, MenuButtonSize)
                         .Name("MenuStateButton")
                         .OnClick(*this, &DropdownMenu::SwitchMenuState);
}

void DropdownMenu::Start() {
  // One full height down puts the column outside the mask: a column 500 high goes to -500. This
  // matches _isActive, which starts as false.
  _menuHiddenYPosition = -_buttonsContainer->Size().y;
  _buttonsContainer->SetAnchoredPosition({0, _menuHiddenYPosition});
}

// An entry may be tapped while the panel still slides.
void DropdownMenu::SwitchMenuState() {
  _isActive = !_isActive;
  _menuStateButton->SetInteractable(false);
  // An entry can call this during a slide, and two tweens must not move the column at once.
  _slide.Kill();
  _slide =
      Engine::Tweens::AnchoredMoveY(*_buttonsContainer, _isActive ? MenuShownYPosition : _menuHiddenYPosition,
                                    Constants::HalfSecond)
          .OnComplete(*this, [this] { _menuStateButton->SetInteractable(true); });
}

void DropdownMenu::OpenCargo() {
  SwitchMenuState();
  MapActions::OpenCargo();
}

void DropdownMenu::OpenSettingsPopup() {
  SwitchMenuState();
  // False leaves out the GPS settings, which TopBar::ShowSettings also withholds on the map.
  PopupManager::Show<SettingsPopup>([](SettingsPopup& popup) { popup.Show(false); });
}

void DropdownMenu::ReturnToArchipelago() {
  SwitchMenuState();
  MapActions::ReturnToArchipelago();
}

}  // namespace Brinehold
