#pragma once

#include "screens/quests/new_quest_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"
#include "state/data/avatar_info.h"
#include "state/model/quest.h"

namespace Brinehold {

class AdButton;

// The quests on offer at one of the bay's desks. An advert replaces those that have not been accepted.
class QuestsPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Quests;

  QuestsPopup() : Popup(Type) {}
  void Build(Kit& ui);
  // `onQuestAccepted` takes the quest on, or answers false; `onQuestsRefreshed` gives the new offer.
  void Show(QuestList quests, NewQuestTile::Acceptance onQuestAccepted,
            std::function<QuestList()> onQuestsRefreshed, const std::vector<AvatarInfo>& avatars);

 private:
  void BuildTiles();
  bool Accept(const std::shared_ptr<Quest>& quest);
  bool CanAcceptAnyQuest() const;
  void RequestRefresh();
  void RefreshOffer();

  Ref<AdButton> _refreshButton;
  TileList<NewQuestTile> _questTiles;
  NewQuestTile::Acceptance _onQuestAccepted;
  std::function<QuestList()> _onQuestsRefreshed;
  std::vector<AvatarInfo> _allAvatars;
  QuestList _quests;
};

}  // namespace Brinehold
