#pragma once

#include "screens/quests/collectable_quests_popup.h"

namespace Brinehold {

// The passengers who have reached their destination, and the button that collects their fares.
class CompletedPassengersQuestsPopup final : public CollectableQuestsPopup {
 public:
  static constexpr PopupType Type = PopupType::CompletedPassengersQuests;

  CompletedPassengersQuestsPopup() : CollectableQuestsPopup(Type) {}
  void Build(Kit& ui);
  // `onClose` runs once the popup has gone, collected or not. Guard it if it captures a component.
  void Show(QuestList passengerQuests, const std::vector<AvatarInfo>& avatarInfos,
            Engine::Action onClose = {});
};

}  // namespace Brinehold
