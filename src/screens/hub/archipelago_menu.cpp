/*
 * Raises and folds a panel of buttons that open the game's popups. Build ends with Init, which
 * leaves the panel folded, transparent and inactive. From there _isActive decides what a call
 * does: ShowMenu and CloseMenu return at once when the menu is already in the wanted state, and
 * otherwise start the motion through Animate. Closing also schedules the deactivation, held in
 * _deactivation so that a reopening can cancel it.
 */
#include "screens/hub/archipelago_menu.h"

#include "engine/ui/tweens.h"
#include "screens/cargo/cargo_popup.h"
#include "screens/crew/crew_popup.h"
#include "screens/quests/ships_cabin_popup.h"
#include "screens/services.h"
#include "screens/ship/ship_popup.h"
#include "screens/trade/market_popup.h"
#include "shell/hud/hud_events.h"
#include "shell/popups/popup_manager.h"
#include "state/services/general_services_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float EntryWidth = 152;
constexpr Ui::Insets PanelPadding{.Left = 20, .Top = 20, .Right = 20, .Bottom = 12};
constexpr float PanelRadius = 48;
constexpr float FoldedScale = 0.6f;

}  // namespace

void ArchipelagoMenu::Build(Kit& ui) {
  // Scaling works about the pivot, so the panel unfolds from the middle of its edge at y 0.
  ui.Self().Pivot({0.5f, 0});
  ui.Row([&] {
      BuildEntry(ui, "Ship", Sprite{"icons/ship"}).Clicked.Subscribe(*this, &ArchipelagoMenu::OpenShipView);
      BuildEntry(ui, "Crew", Sprite{"icons/crew"}).Clicked.Subscribe(*this, &ArchipelagoMenu::OpenCrewView);
      BuildEntry(ui, "Market", Sprite{"icons/shop"})
          .Clicked.Subscribe(*this, &ArchipelagoMenu::OpenMarketplaceView);
      BuildEntry(ui, "Hold", Sprite{"icons/barrel"}).Clicked.Subscribe(*this, &ArchipelagoMenu::OpenCargo);
      BuildEntry(ui, "Cabins", Sprite{"stats/cabins"})
          .Clicked.Subscribe(*this, &ArchipelagoMenu::OpenShipsCabinView);
      // The entry opens nothing: goods are sold at the market and traded with the islands' merchants.
      BuildEntry(ui, "Trade", Sprite{"icons/trade"}).SetInteractable(false);
    })
      .Gap(Theme::SmallGap)
      .Padding(PanelPadding)
      .Background(Theme::Chip, PanelRadius);
  Init();
}

PushButton& ArchipelagoMenu::BuildEntry(Kit& ui, std::string_view word, const Sprite& icon) {
  Ref<PushButton> button;
  ui.Column([&] {
    button = ui.IconButton(icon, Tone::Wood, EntryWidth).Name(std::string{word} + "Button");
    ui.Label(Style::HudSmall, word);
  });
  return *button;
}

void ArchipelagoMenu::Init() {
  // The start of a mini game folds the menu; its end does not bring it back.
  HudEvents::OnMiniGameStateChanged.Subscribe(*this, [this](bool isPlaying) {
    if (isPlaying) CloseMenu();
  });
  _canvasGroup = GetObject().GetOrAdd<Ui::CanvasGroup>();
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetAlpha(0);
  GetObject().SetLocalScale(FoldedScale);
  SetActive(false);
}

void ArchipelagoMenu::OnArchipelagoClicked() {
  if (_isActive) {
    CloseMenu();
  } else {
    ShowMenu();
  }
}

void ArchipelagoMenu::ShowMenu() {
  // The exchange sets the flag and returns its old value, so a repeated call changes nothing.
  if (std::exchange(_isActive, true)) return;
  // A close shortly before may still have its deactivation pending, which would hide the reopened
  // menu.
  _deactivation.Kill();
  SetActive(true);
  _canvasGroup->SetInteractable(true);
  Animate(1, Engine::Ease::OutBack);
}

void ArchipelagoMenu::CloseMenu() {
  if (!std::exchange(_isActive, false)) return;
  // Input stops at once, while the object stays active long enough for the fade to be seen.
  _canvasGroup->SetInteractable(false);
  _deactivation =
      Tweens::DelayedCall(*this, Constants::HalfSecond, [this] { SetActive(false); }).IgnoreTimeScale();
  Animate(0, Engine::Ease::InBack);
}

void ArchipelagoMenu::Animate(float presence, Engine::Ease scaleEase) {
  // Presence 0 gives the folded scale of 0.6 and presence 1 gives 1; the same number is the alpha
  // to reach.
  const float scale = Engine::Lerp(FoldedScale, 1.0f, presence);
  // Stops the previous run, so that opening and closing do not pull at the same alpha and scale.
  _animation.Kill();
  _animation = Engine::Sequence{*this}
                   .Append(Tweens::Fade(*_canvasGroup, presence, Constants::QuarterOfSecond))
                   .Join(Tweens::Scale(GetObject(), scale, Constants::QuarterOfSecond).SetEase(scaleEase))
                   .IgnoreTimeScale();
}

void ArchipelagoMenu::OpenMarketplaceView() {
  PopupManager::Show<MarketPopup>(*this, &MarketPopup::ShowMarketPopup);
}

void ArchipelagoMenu::OpenShipsCabinView() {
  GeneralServicesManager::LoadAllAvatarAssets(*this, [this](const std::vector<AvatarInfo>& avatars) {
    // The list is captured by value, so the popup's callback does not depend on how long the
    // loader's reference lasts.
    PopupManager::Show<ShipsCabinPopup>(
        *this, [avatars](ShipsCabinPopup& popup) { popup.Show(Ships().GetShip(), avatars); });
  });
}

void ArchipelagoMenu::OpenShipView() { PopupManager::Show<ShipPopup>(*this, &ShipPopup::Show); }

void ArchipelagoMenu::OpenCrewView() {
  PopupManager::Show<CrewPopup>(*this, [](CrewPopup& popup) { popup.Show(Ships().GetShip()); });
}

void ArchipelagoMenu::OpenCargo() { CargoPopup::Open(); }

}  // namespace Brinehold
