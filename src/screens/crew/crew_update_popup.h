/*
 * Declares a popup that holds all it needs between opening and the tap: the sailor, the price and
 * what to run afterwards.
 */
#pragma once

#include <memory>

#include "shell/popups/popup.h"
#include "state/model/crew_member.h"

namespace Brinehold {

class CrewMemberProfile;

// Raises a sailor by a level, for gold, and closes.
class CrewUpdatePopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::CrewUpdate;

  CrewUpdatePopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(std::shared_ptr<CrewMember> member, Engine::Action onUpgraded);

 private:
  void UpgradeButtonClick();

  Ref<CrewMemberProfile> _profile;
  Ref<Ui::Label> _levelText;
  Ref<Ui::Label> _nextLevelText;
  Ref<PushButton> _upgradeButton;
  // Shared, so the sailor stays alive while the popup refers to them.
  std::shared_ptr<CrewMember> _member;
  Engine::Action _onUpgraded;
  int64_t _costToUpgrade = 0;
};

}  // namespace Brinehold
