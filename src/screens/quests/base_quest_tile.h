#pragma once

#include <memory>
#include <optional>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class IQuestMap;
class Quest;
class QuestCard;

// A quest on a card. A subclass adds what the player can do with it.
class BaseQuestTile : public Engine::Component {
 public:
  const std::shared_ptr<Quest>& CurrentQuest() const { return _currentQuest; }

 protected:
  // `actions` builds what stands beside the rewards.
  void BuildCard(Kit& ui, const Engine::Action& actions);
  // Shows what is left of the quest, or else what it asks.
  void SetupTile(std::shared_ptr<Quest> quest, const Sprite& questGiverAvatar, bool showProgress);

  // Nothing without a map, or when the quest ends nowhere on it.
  std::optional<Engine::Vec3> LocateDestination(IQuestMap* map) const;
  QuestCard& Card() const { return *_card; }

 private:
  Ref<QuestCard> _card;
  std::shared_ptr<Quest> _currentQuest;
};

}  // namespace Brinehold
