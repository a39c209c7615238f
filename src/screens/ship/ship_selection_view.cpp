/*
 * Runs the ship carousel: it keeps pointers to the presets in order of price, shows the one in
 * _currentShip, and lets the player buy or activate it. Setup must come before any use of the
 * buttons, since their handlers read through _currentShip. A step to another ship goes through
 * ShowShip, which raises OnShipSelected for the stats list, and RefreshView then has the stage of
 * RenderManager film that ship. Buying and activating change the state behind Ships() first, and
 * RefreshButtons reads it back.
 */
#include "screens/ship/ship_selection_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/tweens.h"
#include "screens/cargo/cargo_popup.h"
#include "screens/celebration.h"
#include "screens/done_mark.h"
#include "screens/services.h"
#include "screens/ship/color_popup.h"
#include "screens/ship/render_manager.h"
#include "screens/ship/ship_renderer.h"
#include "screens/trade/currency_button.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/util/collections_extensions.h"

namespace Brinehold {
namespace {

constexpr float PreviewHeight = 540;
// The picture is square, and as wide as the paper. It is cropped to a band around the ship.
constexpr float PictureSide = 890;
constexpr float PictureRise = 50;
constexpr float FadeInSeconds = 0.3f;
constexpr float ControlMargin = 16;
constexpr float ActionWidth = 290;

}  // namespace

void ShipSelectionView::Build(Kit& ui) {
  ui.Column([&] {
      ui.Seascape([&] { BuildPreview(ui); }).Height(PreviewHeight).MinHeight(PreviewHeight);
      ui.Row([&] { BuildOffer(ui); }).Gap(Theme::Gap);
    }).Gap(Theme::Gap);
}

void ShipSelectionView::BuildPreview(Kit& ui) {
  using Ui::Align;
  // The picture is 890 high in a band of 540, so 175 hang over at the top and at the bottom before
  // PictureRise shifts it.
  _shipImage = ui.RawImage().Size(PictureSide).Anchor(Ui::Anchor::Center, {0, PictureRise});
  const auto controls = [&] {
    _placeText = ui.Chip().Name("PlaceText").AlignSelf(Align::Start, Align::Start);
    ui.IconButton(Sprite{"icons/paint"}, Tone::Wood)
        .Name("ColorButton")
        .AlignSelf(Align::End, Align::Start)
        .OnClick(*this, &ShipSelectionView::OpenColorPopup);
    ui.IconButton(Sprite{"shapes/left"}, Tone::Gold)
        .Name("PrevButton")
        .AlignSelf(Align::Start, Align::End)
        .OnClick(*this, &ShipSelectionView::ShowPrevShip);
    ui.IconButton(Sprite{"shapes/right"}, Tone::Gold)
        .Name("NextButton")
        .AlignSelf(Align::End, Align::End)
        .OnClick(*this, &ShipSelectionView::ShowNextShip);
  };
  ui.Stack(controls).Padding(ControlMargin);
  _celebration = ui.View<Celebration>();
}

void ShipSelectionView::BuildOffer(Kit& ui) {
  ui.Column([&] {
      _shipNameText = ui.Label(Style::Heading).Name("ShipNameText");
      _descriptionText = ui.Label(Style::Caption);
    }).Grow();
  ui.Column([&] {
      _buyShipButton = ui.View<CurrencyButton>(CurrencyType::Gold).Name("BuyShipButton");
      _activateButton =
          ui.Button("Activate", Tone::Sea).OnClick(*this, &ShipSelectionView::ActivateCurrentShip);
      _activeShipUI = ui.View<DoneMark>("Active").Name("ActiveShipUI").Hidden();
    }).MinWidth(ActionWidth);
  // BuyAndActivateShip checks no space itself, so the check is handed to the button.
  // ActivateCurrentShip calls ValidateSpace on its own.
  _buyShipButton->RegisterValidationCallback([this] { return ValidateSpace(); });
  _buyShipButton->OnClickAction.Subscribe(*this, &ShipSelectionView::BuyAndActivateShip);
}

void ShipSelectionView::OnDestroy() {
  // The manager may already be gone when the scene closes, hence the test before Instance() is
  // used.
  if (RenderManager::InstanceExists()) RenderManager::Instance().TurnOffRenderers();
}

// The presets are not copied: _allShips and _currentShip point into this vector, which must
// outlive the view and must not be resized. The selected ship has to be among them, because
// _currentShip is read right after the loop.
void ShipSelectionView::Setup(const std::vector<ShipPreset>& shipPresets) {
  _allShips.clear();
  for (const ShipPreset& preset : shipPresets) {
    _allShips.push_back(&preset);
    if (Ships().IsCurrentSelectedShip(preset.ShipId)) _currentShip = &preset;
  }
  // A stable sort keeps ships of equal price in the order of the presets, so the carousel has the
  // same order each time.
  std::stable_sort(_allShips.begin(), _allShips.end(),
                   [](const ShipPreset* a, const ShipPreset* b) { return a->GoldPrice < b->GoldPrice; });
  _buyShipButton->Init(_currentShip->GoldPrice);
  RefreshView();
}

void ShipSelectionView::ShowNextShip() {
  ShowShip(*CollectionsExtensions::GetNextItem(_allShips, _currentShip));
}

void ShipSelectionView::ShowPrevShip() {
  ShowShip(*CollectionsExtensions::GetPrevItem(_allShips, _currentShip));
}

// Both arrows end here. _currentShip changes before the event is raised, so listeners and
// RefreshView deal with the same ship.
void ShipSelectionView::ShowShip(const ShipPreset& ship) {
  _currentShip = &ship;
  OnShipSelected.Raise(ship.ShipId);
  RefreshView();

  // Ends a fade that is still running after a quick second tap; otherwise two tweens would work on
  // the same colour.
  Engine::Tweens::KillAll(*_shipImage);
  _shipImage->SetColor(Constants::TransparentWhite);
  Engine::Tweens::Fade(*_shipImage, 1, FadeInSeconds);
}

void ShipSelectionView::RefreshView() {
  // The index counts from 0 and the text from 1: for the third of four ships, find gives 2 and the
  // text gets 3 and 4.
  const auto place = std::find(_allShips.begin(), _allShips.end(), _currentShip) - _allShips.begin();
  _placeText->SetText(fmt::format(Constants::ProgressSourceText, place + 1, _allShips.size()));
  _shipNameText->SetText(_currentShip->ShipName);
  _descriptionText->SetText(_currentShip->ShipDescription);

  RenderManager& renderers = RenderManager::Instance();
  // Set at each refresh, since the manager may hold a new texture by now.
  _shipImage->SetTexture(renderers.GetRenderTexture());
  renderers.GetShipRenderer().StartShowingTheRender(_currentShip->ShipId);
  RefreshButtons();
}

// Three cases: a ship not yet owned can be bought, an owned one can be activated, and the one in
// use has the mark. Call this after each change of ownership or selection, as the view does not
// listen for either.
void ShipSelectionView::RefreshButtons() {
  const bool isPurchased = Ships().IsShipPurchased(_currentShip->ShipId);
  const bool isActive = Ships().IsCurrentSelectedShip(_currentShip->ShipId);
  _placeText->SetIcon(Sprite{isPurchased ? "icons/anchor" : "icons/lock"});
  _buyShipButton->SetButtonState(!isPurchased);
  _buyShipButton->SetNewCurrencyCost(_currentShip->GoldPrice);
  _activateButton->SetActive(isPurchased && !isActive);
  _activeShipUI->SetActive(isPurchased && isActive);
}

// Without what the captain's skills add.
int ShipSelectionView::CapacityOf(ShipStatType stat) const {
  // The cast drops a fraction, so a value of 12.9 would count as room for 12.
  return static_cast<int>(
      Ships().GetShipStat(_currentShip->ShipId, stat).GetCurrentStatValue(ShipSubStatType::Capacity));
}

bool ShipSelectionView::ValidateCabinsSpace() {
  // An exact fit passes: four taken spots go into four. This check runs before the one for cargo,
  // and a failure here skips that one, so the player gets one message at a time.
  if (CapacityOf(ShipStatType::Cabins) >= Ships().GetShip().GetTotalTakenSpotsInCabin()) return true;
  InfoPopup::ShowNotice(Constants::NoSpaceForPassengersPopupTitle,
                        Constants::GetNoSpaceForPassengersPopupMessage(_currentShip->ShipName));
  return false;
}

// With a capacity of 40, a load of 40 passes and a load of 41 asks the player to clear the hold.
// The answer is false even if the player agrees, so the ship has to be chosen again after the hold
// is cleared.
bool ShipSelectionView::ValidateCargoSpace() {
  const int capacity = CapacityOf(ShipStatType::Cargo);
  if (capacity >= Ships().GetTakenCargoSpace()) return true;
  InfoPopup::Ask(*this,
                 {.Title = Constants::NoSpaceForCargoPopupTitle,
                  .Message = Constants::GetNoSpaceForCargoPopupMessage(_currentShip->ShipName, capacity),
                  .ConfirmButtonText = Constants::ClearHoldButtonText,
                  .CancelButtonText = Constants::CancelButtonText,
                  .OnConfirmed = [] { CargoPopup::Open(); }});
  return false;
}

void ShipSelectionView::BuyAndActivateShip() {
  Ships().BuyAndActivateShip(_currentShip->ShipId);
  RefreshButtons();
  // Raised after the purchase, because the stat buttons respond by asking IsShipPurchased to
  // decide whether to show their upgrade arrows.
  OnShipBought.Raise(_currentShip->ShipId);
  _celebration->Play();
}

void ShipSelectionView::ActivateCurrentShip() {
  if (!ValidateSpace()) return;
  // Sets the ship that the player sails. OnShipSelected is not raised, since it tells which ship
  // the carousel shows, and that stays the same.
  Ships().SelectShip(_currentShip->ShipId);
  RefreshButtons();
}

void ShipSelectionView::OpenColorPopup() { PopupManager::Show<ColorPopup>(*this, &ColorPopup::ShowPopup); }

}  // namespace Brinehold
