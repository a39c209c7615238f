/*
 * Fills a scrolling list with quest tiles and collects the finished ones with one button.
 * ListQuests stores the quests and starts FillTiles, which can spread its work over several
 * frames; Collect works from the stored quests, so it does not depend on how far the filling has
 * come.
 */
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

void CollectableQuestsPopup::ListQuests(QuestList quests, Engine::Action onFollowQuestClick) {
  // The routine walks _quests across frames, so it has to stop before that list is replaced.
  _filling.Stop();
  _quests = std::move(quests);
  _questsTiles.Clear();
  _filling = StartRoutine(FillTiles(std::move(onFollowQuestClick)));
  _list->Scroller().ScrollTo(0);
  _collectRewardsButton->SetInteractable(!_quests.empty());
}

// A screenful at a time, so that a long log opens without a hitch.
Engine::Routine CollectableQuestsPopup::FillTiles(Engine::Action onFollowQuestClick) {
  constexpr size_t TilesPerFrame = 6;
  for (const std::shared_ptr<Quest>& quest : _quests) {
    const Sprite avatar = FindAvatarPicture(_allAvatars, quest->GetQuestGiver().AvatarId);
    _questsTiles.Add().SetupTile(quest, avatar, onFollowQuestClick);
    // With 14 quests it pauses after tiles 6 and 12, then adds the last two.
    if (_questsTiles.Count() % TilesPerFrame == 0) co_await Engine::NextFrame{};
  }
}

void CollectableQuestsPopup::Collect() {
  // Blocks a second tap before any reward is given.
  _collectRewardsButton->SetInteractable(false);
  std::vector<Reward> rewards = CollectQuests(_quests);
  Close();
  PopupManager::ShowRewardsView(std::move(rewards));
}

}  // namespace Brinehold
