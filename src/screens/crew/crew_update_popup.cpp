/*
 * Offers one level for a price fixed when the popup opens. Show takes the member, the callback and
 * the cost together, and UpgradeButtonClick later uses all three, so it depends on Show having
 * run. A refusal leaves the popup open and shows a notice; a success runs the callback and then
 * closes.
 */
#include "screens/crew/crew_update_popup.h"

#include "screens/cost_text.h"
#include "screens/crew/crew_member_profile.h"
#include "screens/services.h"
#include "shell/kit/kit.h"
#include "shell/popups/info_popup.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

void CrewUpdatePopup::Build(Kit& ui) {
  const auto levels = [&] {
    ui.Label(Style::Display, "Level");
    _levelText = ui.Label(Style::Display).Name("LevelText");
    ui.Icon(Sprite{"shapes/right"}).Tint(Theme::Go);
    _nextLevelText = ui.Label(Style::Display).Tint(Theme::AsInk(Theme::Go));
    ui.Spacer();
    _upgradeButton =
        ui.PriceButton().Name("UpgradeButton").OnClick(*this, &CrewUpdatePopup::UpgradeButtonClick);
  };
  BuildWindow(ui, "Upgrade", [&] {
    ui.CardColumn([&] { _profile = ui.View<CrewMemberProfile>(); });
    ui.Row(levels).Gap(Theme::Gap).Padding(Theme::Gap, 0);
  });
}

void CrewUpdatePopup::Show(std::shared_ptr<CrewMember> member, Engine::Action onUpgraded) {
  _member = std::move(member);
  _onUpgraded = std::move(onUpgraded);
  // Asked for once: the sum on the button is the same one that the tap passes to UpgradeCrew.
  _costToUpgrade = Crews().GetCrew().GetMembersUpdateCost(*_member);

  _profile->Show(*_member->CrewMemberPreset, _member->CrewMemberPreset->crewName);
  _levelText->SetText(std::to_string(_member->CurrentLevel));
  _nextLevelText->SetText(std::to_string(_member->CurrentLevel + 1));
  _upgradeButton->SetText(NumericExtensions::ConvertToThousandsFormat(_costToUpgrade));
  // The button is not disabled here for lack of gold; UpgradeCrew decides at the tap.
  ShowCost(_upgradeButton->Caption(), _costToUpgrade, HasGold(_costToUpgrade));
}

void CrewUpdatePopup::UpgradeButtonClick() {
  if (!Crews().GetCrew().UpgradeCrew(*_member, _costToUpgrade)) {
    InfoPopup::Ask(*this, {.Title = Constants::NotEnoughCoinPopupTitle,
                           .Message = Constants::NotEnoughCoinForCrewMemberPopupMessage,
                           .ConfirmButtonText = Constants::GotItButton});
    return;
  }
  _onUpgraded();
  Close();
}

}  // namespace Brinehold
