#pragma once

#include <functional>

#include "screens/quests/base_quest_tile.h"

namespace Brinehold {

// A quest on offer, with its story and the button that accepts it.
class NewQuestTile final : public BaseQuestTile {
 public:
  // False refuses the quest.
  using Acceptance = std::function<bool(const std::shared_ptr<Quest>&)>;

  void Build(Kit& ui);
  void SetupTile(std::shared_ptr<Quest> quest, const Sprite& avatar, Acceptance onAccepted);

 private:
  void Accept();
  void ShowAccepted(bool isAccepted);

  Ref<PushButton> _acceptButton;
  Ref<Engine::Object> _acceptedMark;
  Acceptance _onAccepted;
};

}  // namespace Brinehold
