#pragma once

#include "screens/quests/quest_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"
#include "state/data/avatar_info.h"
#include "state/model/quest.h"

namespace Brinehold {

// A window with a list of accepted quests, and a button that collects the completed ones among them.
class CollectableQuestsPopup : public Popup {
 protected:
  using Popup::Popup;

  // Into the column that is being built.
  void BuildQuestList(Kit& ui);
  void SetAvatars(std::vector<AvatarInfo> avatars) { _allAvatars = std::move(avatars); }
  void ListQuests(QuestList quests, Engine::Action onFollowQuestClick = {});

  ScrollList& List() const { return *_list; }
  PushButton& CollectRewardsButton() const { return *_collectRewardsButton; }

 private:
  Engine::Routine FillTiles(Engine::Action onFollowQuestClick);
  void Collect();

  Ref<ScrollList> _list;
  TileList<QuestTile> _questsTiles;
  Ref<PushButton> _collectRewardsButton;
  std::vector<AvatarInfo> _allAvatars;
  QuestList _quests;
  Engine::RoutineHandle _filling;
};

}  // namespace Brinehold
