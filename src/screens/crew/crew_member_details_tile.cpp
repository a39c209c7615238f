/*
 * Shows one sailor with the actions that fit: hiring for a candidate, selling and upgrading for a
 * member. SetOwned and SetAvailable decide which it is, and the buttons act on whoever was set
 * last. Buying and selling raise OnTrade so that a listener can refresh its lists, while an
 * upgrade refreshes this card in place.
 */
#include "screens/crew/crew_member_details_tile.h"

#include <fmt/core.h>

#include "screens/celebration.h"
#include "screens/crew/crew_member_profile.h"
#include "screens/crew/crew_update_popup.h"
#include "screens/services.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/numeric_extensions.h"
#include "state/util/sprite_assets.h"

namespace Brinehold {
namespace {

std::string WithPrice(std::string_view action, int gold) {
  return fmt::format("{} {} {}", action, SpriteAssets::GoldSprite,
                     NumericExtensions::ConvertToThousandsFormat(gold));
}

}  // namespace

void CrewMemberDetailsTile::Build(Kit& ui) {
  const auto buttons = [&] {
    _infoButton = ui.IconButton(Sprite{"shapes/info"}, Tone::Sea, Theme::ButtonHeight)
                      .Name("InfoButton")
                      .OnClick(*this, &CrewMemberDetailsTile::ShowInfo);
    _sellButton = ui.Button("Sell", Tone::Coral).Grow().OnClick(*this, &CrewMemberDetailsTile::Sell);
    _upgradeButton = ui.Button("Upgrade").Grow().OnClick(*this, &CrewMemberDetailsTile::UpgradeButtonClick);
    _buyButton = ui.Button("Buy").Grow().OnClick(*this, &CrewMemberDetailsTile::Buy);
  };
  ui.CardColumn([&] {
    _profile = ui.View<CrewMemberProfile>().Grow();
    ui.Row(buttons).Gap(Theme::SmallGap);
  });
  // Celebration bounces its parent, so it goes into the avatar's container: the portrait moves and
  // the rest of the card stays still.
  _celebration = Kit{_profile->AvatarContainer()}.View<Celebration>();
}

void CrewMemberDetailsTile::SetOwned(std::shared_ptr<CrewMember> member) {
  // Set before Fill, which picks the buttons by whether this is null.
  _crewMember = std::move(member);
  const CrewMemberPreset& preset = *_crewMember->CrewMemberPreset;
  Fill(preset, fmt::format("Lv. {} {}", _crewMember->CurrentLevel, preset.crewName));
  _sellButton->SetText(WithPrice("Sell", Crew::GetSalePrice(preset)));
}

void CrewMemberDetailsTile::SetAvailable(const CrewMemberPreset& preset) {
  // Null marks a candidate. Left over from an earlier member, it would make Fill show Sell and
  // Upgrade here.
  _crewMember = nullptr;
  Fill(preset, preset.crewName);
  _buyButton->SetText(WithPrice("Hire", preset.price));
  _buyButton->SetInteractable(HasGold(preset.price));
}

void CrewMemberDetailsTile::Fill(const CrewMemberPreset& preset, std::string_view name) {
  const bool toBuy = !_crewMember;
  // Borrowed, not copied: Buy and ShowInfo read it on a later tap, so the preset must still exist
  // then.
  _memberPreset = &preset;
  _profile->Show(preset, name);
  _infoButton->SetActive(preset.characterClass != CharacterClassType::None);
  _buyButton->SetActive(toBuy);
  _sellButton->SetActive(!toBuy);
  _upgradeButton->SetActive(!toBuy);
  SetActive(true);
}

void CrewMemberDetailsTile::Clear() {
  _memberPreset = nullptr;
  _crewMember = nullptr;
  // Hiding the tile takes its buttons away too, which matters because their handlers use the
  // pointers just cleared without a check.
  SetActive(false);
}

void CrewMemberDetailsTile::Buy() {
  // Gold is checked earlier, when SetAvailable enables the button; space in the cabin is checked
  // only at the tap. Nothing is bought on this path.
  if (!Ships().HasSpaceInCabin()) {
    InfoPopup::Ask(*this, {.Title = "Can not buy crew",
                           .Message = "Not enough cabin capacity",
                           .OnConfirmed = [this] { OnTrade.Raise(); }});
    return;
  }
  Crews().GetCrew().BuyCrew(*_memberPreset);
  GeneralServicesManager::Sounds().PlayGetItemSfx();
  // Raised last, because a listener may clear this tile: CrewHirePopup does so in ListMembers, and
  // _memberPreset is null afterwards.
  OnTrade.Raise();
}

void CrewMemberDetailsTile::Sell() {
  // _crewMember keeps the member alive during the sale, even if the crew lets go of it.
  Crews().GetCrew().SellCrew(*_crewMember);
  GeneralServicesManager::Sounds().PlayGetCoinSfx();
  OnTrade.Raise();
}

void CrewMemberDetailsTile::UpgradeButtonClick() {
  // The member is captured here, so the card returns to the one that was upgraded even if
  // _crewMember has changed since. SetOwned runs again because the name line contains the level.
  const auto onUpgraded = Engine::Guarded(*this, [this, member = _crewMember] {
    SetOwned(member);
    _celebration->Play();
  });
  PopupManager::Show<CrewUpdatePopup>(
      *this, [member = _crewMember, onUpgraded](CrewUpdatePopup& popup) { popup.Show(member, onUpgraded); });
}

// From the button that asked, so that the stats keep clear of the row of Sell and Upgrade beside it.
void CrewMemberDetailsTile::ShowInfo() {
  OnInfoClicked.Raise(*_memberPreset, _infoButton->GetObject().Position());
}

}  // namespace Brinehold
