/*
 * Shows the quests on offer and lets an advert swap them for new ones. Show stores the offer and
 * its callbacks, and BuildTiles turns the list into tiles that answer through Accept. The refresh
 * button leads to RequestRefresh, and the advert's callback to RefreshOffer, which builds the
 * tiles again.
 */
#include "screens/quests/quests_popup.h"

#include <algorithm>

#include "screens/empty_notice.h"
#include "screens/quests/quest_card.h"
#include "shell/kit/kit.h"
#include "shell/online/ad_button.h"
#include "shell/online/ads_manager.h"
#include "shell/online/events_manager.h"

namespace Brinehold {

void QuestsPopup::Build(Kit& ui) {
  BuildWindow(ui, "Quests", [&] {
    _questTiles = ui.List(
        EmptyNotice("islands/village", "Nobody needs a ship just now.\nAsk again on your next visit."));
    _refreshButton = ui.View<AdButton>("New offers").Name("RefreshButton").AlignSelf(Ui::Align::Center);
  });
  _refreshButton->RegisterButton(*this, [this] { RequestRefresh(); });
  // With an empty offer, or one in which nothing can be accepted, the answer is false.
  _refreshButton->SetValidate([this] { return CanAcceptAnyQuest(); });
}

void QuestsPopup::Show(QuestList quests, NewQuestTile::Acceptance onQuestAccepted,
                       std::function<QuestList()> onQuestsRefreshed, const std::vector<AvatarInfo>& avatars) {
  _quests = std::move(quests);
  _onQuestAccepted = std::move(onQuestAccepted);
  _onQuestsRefreshed = std::move(onQuestsRefreshed);
  _allAvatars = avatars;
  BuildTiles();
}

void QuestsPopup::BuildTiles() {
  // The button's check reads `_quests`, so a new list has to be in place before this.
  _refreshButton->RefreshButtonState();
  _questTiles.Show(_quests, [this](NewQuestTile& tile, const std::shared_ptr<Quest>& quest) {
    tile.SetupTile(quest, FindAvatarPicture(_allAvatars, quest->GetQuestGiver().AvatarId),
                   [this](const std::shared_ptr<Quest>& chosen) { return Accept(chosen); });
  });
}

bool QuestsPopup::Accept(const std::shared_ptr<Quest>& quest) {
  const bool isAccepted = _onQuestAccepted(quest);
  // Accepting one quest can change whether the others are still acceptable, so the button is
  // checked again.
  _refreshButton->RefreshButtonState();
  return isAccepted;
}

bool QuestsPopup::CanAcceptAnyQuest() const {
  return std::any_of(_quests.begin(), _quests.end(),
                     [](const auto& quest) { return quest->CanAcceptQuest(); });
}

void QuestsPopup::RequestRefresh() {
  // The advert may end after this popup has gone, hence the guard.
  AdsManager::Instance().TryToShowRewardedAd(Ads::RefreshQuests,
                                             Engine::Guarded(*this, [this] { RefreshOffer(); }));
}

void QuestsPopup::RefreshOffer() {
  EventsManager::SendVideoAdEvent(Ads::RefreshQuests);
  _quests = _onQuestsRefreshed();
  BuildTiles();
}

}  // namespace Brinehold
