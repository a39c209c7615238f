#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"
#include "state/data/avatar_info.h"

namespace Brinehold {

// The captain's portrait in the top bar. A tap opens the choice of another.
class PlayerInfoUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  static Sprite CurrentAvatar();

 private:
  void Start() override;

  void LoadAvatar();
  void OnPlayerAvatarChanged();
  void OpenAvatarsPopup();
  void ShowAvatarsPopup(const std::vector<AvatarInfo>& avatarInfos);

  Ref<FramedPicture> _avatarImage;
  Ref<Ui::Button> _avatarButton;
};

}  // namespace Brinehold
