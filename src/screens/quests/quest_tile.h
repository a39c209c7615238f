#pragma once

#include "screens/quests/base_quest_tile.h"

namespace Brinehold {

// An accepted quest and its progress.
class QuestTile final : public BaseQuestTile {
 public:
  void Build(Kit& ui);
  // With a follow action, a destination on the map can be tracked; the action runs once it is.
  void SetupTile(std::shared_ptr<Quest> quest, const Sprite& avatar, Engine::Action onFollowQuestClick = {});
  bool IsCurrentQuestCompleted() const;

 private:
  void OnTrackButtonClick();

  Ref<PushButton> _targetButton;
  Ref<Engine::Object> _completedMark;
  Ref<IQuestMap> _map;
  Engine::Vec3 _targetPos{0};
  Engine::Action _onFollowQuestClick;
};

}  // namespace Brinehold
