#pragma once

#include <vector>

#include "screens/quests/reward_ui.h"
#include "shell/kit/tile_list.h"
#include "state/data/avatar_info.h"
#include "state/model/reward.h"
#include "state/util/enums.h"

namespace Brinehold {

struct BaseQuestPreset;

// The picture of that avatar, or a stranger's when it is not among them.
Sprite FindAvatarPicture(const std::vector<AvatarInfo>& avatars, std::string_view avatarId);

// The card of a quest or a passenger: who, what they want, and what they pay.
class QuestCard final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void ShowPerson(std::string_view name, const Sprite& avatar, Rarity rarity);
  void ShowTask(std::string_view markup);
  // Names the kind of quest, and offers the button that explains it. Null for no quest.
  void ShowKind(const BaseQuestPreset* kind);
  void ShowRewards(const std::vector<Reward>& rewards);
  // Empty for none.
  void ShowDistance(std::string_view text);
  void ShowStory(std::string_view story);

  // Where the owner puts its button, beside the rewards.
  Engine::Object& Actions() const { return *_actions; }

 private:
  void BuildHeader(Kit& ui);
  void ExplainKind();

  Ref<FramedPicture> _avatar;
  Ref<Ui::Label> _nameText;
  Ref<Ui::Label> _kindText;
  Ref<Ui::Label> _taskText;
  Ref<Ui::Label> _storyText;
  Ref<IconText> _distanceText;
  Ref<PushButton> _infoButton;
  Ref<Engine::Object> _actions;
  Ref<Engine::Object> _footer;
  TileList<RewardUI> _rewardTiles;
  const BaseQuestPreset* _kind = nullptr;
};

}  // namespace Brinehold
