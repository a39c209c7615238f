#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class QuestCard;
struct Passenger;

// Somebody in the cabin: where they are going and, if they gave a quest, what it pays.
class PassengerTile final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // Only the giver of a quest can be put ashore; a rescued survivor leaves with them.
  void SetupTile(const Passenger& passenger, const Sprite& avatarIcon, Engine::Action onRemovePassenger);

 private:
  Ref<QuestCard> _card;
  Engine::Action _onRemovePassenger;
};

}  // namespace Brinehold
