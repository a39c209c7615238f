#pragma once

#include <string>
#include <vector>

#include "screens/avatar/avatar_ui.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"
#include "state/data/avatar_info.h"

namespace Brinehold {

// The choice of the captain's portrait.
class AvatarsPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Avatars;

  AvatarsPopup() : Popup(Type) {}

  void Build(Kit& ui);
  // The first of them begins selected.
  void Show(const std::vector<AvatarInfo>& avatars, Engine::Action onClosed);

 private:
  void OnAvatarSelected(const std::string& avatarId);
  void ConfirmAvatarSelection();

  TileList<AvatarUI> _avatars;
  std::string _selectedAvatarId;
};

}  // namespace Brinehold
