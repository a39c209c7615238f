#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"
#include "state/data/crew_member_preset.h"

namespace Brinehold {

// A sailor's portrait beside their name and story, over what they do for the ship.
class CrewMemberProfile final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Show(const CrewMemberPreset& preset, std::string_view name);

  Engine::Object& AvatarContainer() const { return *_avatarContainer; }

 private:
  Ref<Engine::Object> _avatarContainer;
  Ref<FramedPicture> _avatarImage;
  Ref<Ui::Label> _crewNameText;
  Ref<Ui::Label> _descriptionText;
  Ref<Ui::Label> _statsText;
};

}  // namespace Brinehold
