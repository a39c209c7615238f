#include "screens/quests/collectable_quests_popup.h"

#include "screens/quests/collect_quests.h"
#include "screens/quests/quest_card.h"
#include "shell/popups/popup_manager.h"

namespace Brinehold {

void CollectableQuestsPopup::BuildQuestList(Kit& ui) {
  const auto list = ui.List({}).Grow();
  _list = list;
  _questsTiles = list;
  _collectRewardsButton = ui.Button(Sprite{"icons/chest"}, "Collect rewards", Tone::Go, ButtonSize::Large)
                              .AlignSelf(Ui::Align::Center)
                              .OnClick(*this, &CollectableQuestsPopup::Collect);
}

void CollectableQuestsPopup::ListQuests(QuestList quests, const Engine::Action& onFollowQuestClick) {
  _quests = std::move(quests);
  _questsTiles.Show(_quests, [&](QuestTile& tile, const std::shared_ptr<Quest>& quest) {
    tile.SetupTile(quest, FindAvatarPicture(_allAvatars, quest->GetQuestGiver().AvatarId),
                   onFollowQuestClick);
  });
  _list->Scroller().ScrollTo(0);
  _collectRewardsButton->SetInteractable(!_quests.empty());
}

void CollectableQuestsPopup::Collect() {
  _collectRewardsButton->SetInteractable(false);
  std::vector<Reward> rewards = CollectQuests(_quests);
  Close();
  PopupManager::ShowRewardsView(std::move(rewards));
}

}  // namespace Brinehold
