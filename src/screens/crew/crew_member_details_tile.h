#pragma once

#include <memory>
#include <string_view>

#include "shell/kit/kit_fwd.h"
#include "state/model/crew_member.h"

namespace Brinehold {

class Celebration;
class CrewMemberProfile;

// The card of one sailor: hire them, or, if they are aboard, upgrade or sell them.
class CrewMemberDetailsTile final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void SetOwned(std::shared_ptr<CrewMember> member);
  void SetAvailable(const CrewMemberPreset& preset);
  void Clear();

  // After a hire, a sale or a refused hire.
  Engine::Event<> OnTrade;
  // Asks for the sailor's battle stats, beside that position in the world.
  Engine::Event<const CrewMemberPreset&, Engine::Vec3> OnInfoClicked;

 private:
  void Fill(const CrewMemberPreset& preset, std::string_view name);
  void Buy();
  void Sell();
  void UpgradeButtonClick();
  void ShowInfo();

  Ref<CrewMemberProfile> _profile;
  Ref<Celebration> _celebration;
  Ref<PushButton> _infoButton;
  Ref<PushButton> _buyButton;
  Ref<PushButton> _sellButton;
  Ref<PushButton> _upgradeButton;
  const CrewMemberPreset* _memberPreset = nullptr;
  std::shared_ptr<CrewMember> _crewMember;  // Null for somebody who is for hire.
};

}  // namespace Brinehold
