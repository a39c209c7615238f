/*
 * Presents one island at a time: its picture, names, merchant, and either a claim button or a
 * countdown. Show stores the island and fills the window; Update then refreshes the countdown
 * until a visit is possible. The button handlers act on the stored island and do nothing when
 * there is none. TurnOffPopup unlocks the island and forgets it, which ends the visit begun by the
 * tap.
 */
#include "exploration/islands/island_popup.h"

#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "exploration/hud/postcard.h"
#include "exploration/islands/island_base.h"
#include "screens/trade/merchant_popup.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/widgets/edit_text_view.h"
#include "state/data/island_preset.h"
#include "state/util/name_generators.h"

namespace Brinehold {
namespace {

constexpr float PictureHeight = 520;
constexpr int PlaceNameLines = 2;

}  // namespace

void IslandPopup::Build(Kit& ui) {
  BuildWindow(ui, "Island", [&] {
    _islandImage = ui.View<Postcard>(PictureHeight);
    BuildNames(ui);
    ui.Divider();
    BuildActions(ui);
  });
  // Built outside the window, since EditName hides the popup's content while this view is in use.
  _editTextView = ui.View<EditTextView>();
}

void IslandPopup::BuildNames(Kit& ui) {
  ui.Row([&] {
      _islandNameText = ui.Label(Style::Display).Name("IslandNameText");
      _editNameButton = ui.IconButton(Sprite{"icons/edit"}, Tone::Sea)
                            .Name("EditNameButton")
                            .OnClick(*this, &IslandPopup::EditName);
    })
      .Gap(Theme::Gap)
      .Justify(Ui::Align::Center);
  _locationNameText =
      ui.IconLabel(Sprite{"icons/place"}, Style::Body).Name("LocationNameText").Justify(Ui::Align::Center);
  _locationNameText->Caption().SetMaxLines(PlaceNameLines);
}

void IslandPopup::BuildActions(Kit& ui) {
  ui.Row([&] {
      ui.Button(Sprite{"icons/shop"}, "Merchant", Tone::Wood, ButtonSize::Large)
          .OnClick(*this, &IslandPopup::OpenMerchant);
      _claimRewardsButton = ui.Button(Sprite{"icons/chest"}, "Claim", Tone::Go, ButtonSize::Large)
                                .Name("ClaimRewardsButton")
                                .Grow()
                                .OnClick(*this, &IslandPopup::ClaimRewards);
      // Shares its place in the row with the claim button; RefreshVisit shows exactly one of the
      // two.
      _nextRewardTimer = ui.DarkPanel([&] {
                             ui.Label(Style::HudSmall, "Next reward in");
                             _nextRewardTimerText = ui.IconLabel(Sprite{"icons/clock"}, Style::Button)
                                                        .Name("NextRewardTimerText")
                                                        .Justify(Ui::Align::Center)
                                                        ->Caption();
                           })
                             .Gap(0)
                             .Padding(Theme::SmallGap)
                             .Justify(Ui::Align::Center)
                             .Height(Theme::LargeButtonHeight)
                             .Grow();
    }).Gap(Theme::Gap);
}

void IslandPopup::Show(IslandBase& island) {
  // Stored first, because ShowPlaceName and RefreshVisit read the island from the field.
  _island = island;
  _editNameButton->SetActive(island.CanEditName());
  _islandNameText->SetLiteralText(island.GetIslandName());
  _islandImage->SetPicture(island.GetIslandPreset().IconAssetReference);
  ShowPlaceName();
  RefreshVisit();
}

// A name in letters that we lack is left out.
void IslandPopup::ShowPlaceName() {
  const std::string name = _island->GetPOILocationName().value_or("");
  // An island without a real place gives an empty name, and its line is hidden in the same way as
  // one the fonts cannot set.
  const bool isShown = !name.empty() && Engine::World::Get<Engine::Text::FontLibrary>().CanSet(name);
  _locationNameText->SetActive(isShown);
  if (isShown) _locationNameText->Caption().SetLiteralText(name);
}

void IslandPopup::Update() {
  // Refreshes only while the countdown runs. The refresh that finds the island ready clears
  // _updateTimer, swaps in the claim button and so ends the polling.
  if (_island && _updateTimer) RefreshVisit();
}

void IslandPopup::RefreshVisit() {
  _updateTimer = !_island->CanVisitIsland();
  _nextRewardTimer->SetActive(_updateTimer);
  _claimRewardsButton->SetActive(!_updateTimer);
  if (_updateTimer) _nextRewardTimerText->SetText(_island->GetTimeToNextVisit());
}

void IslandPopup::ClaimRewards() {
  if (!_island) return;
  // The claim comes before Close because turning the popup off clears _island.
  _island->ClaimIslandRewards();
  Close();
}

void IslandPopup::EditName() {
  if (!_island) return;
  HidePopupContent();
  // Takes the present name, a length limit and a generator for suggestions. The first callback
  // stores the new name, the second brings the hidden content back.
  _editTextView->Show(
      _island->GetIslandName(), MaxNameLength, Ui::ContentType::Name, IslandNameGenerator::GenerateIslandName,
      [this](const std::string& name) { Rename(name); }, [this] { ShowPopupContent(); });
}

void IslandPopup::Rename(const std::string& newName) {
  if (!_island) return;
  _island->ChangeIslandName(newName);
  // Reads the name back from the island, so the label shows what is stored even if the island
  // ignored the change.
  _islandNameText->SetLiteralText(_island->GetIslandName());
}

void IslandPopup::OpenMerchant() {
  if (!_island) return;
  // The lambda holds its own copy of the reference, since _island may already be cleared when the
  // merchant popup is set up.
  PopupManager::Show<MerchantPopup>(*_island,
                                    [island = _island](MerchantPopup& popup) { popup.ShowPopup(island); });
}

void IslandPopup::TurnOffPopup() {
  Popup::TurnOffPopup();
  // Without this the island would stay deaf to taps. The test covers a popup that is turned off
  // before Show has given it an island.
  if (_island) _island->UnlockIsland();
  _island = nullptr;
}

}  // namespace Brinehold
