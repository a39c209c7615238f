/*
 * Declares a portrait tile that raises an event with its avatar id when it is tapped, while a
 * selection made by code changes its look alone.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// One portrait to choose from.
class AvatarUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Setup(std::string avatarId, const Sprite& sprite);

  const std::string& AvatarId() const { return _avatarId; }
  void SelectAvatar();
  // For a choice that the caller already knows of: OnAvatarSelected is not raised.
  void SelectWithoutNotify() { SetSelected(true); }
  void Unselect() { SetSelected(false); }

  Engine::Event<const std::string&> OnAvatarSelected;

 private:
  void SetSelected(bool isSelected);

  Ref<FramedPicture> _avatarIcon;
  Ref<Ui::Shape> _frame;
  Ref<Ui::Image> _checkmark;
  Ref<Ui::Button> _selectButton;
  std::string _avatarId;
};

}  // namespace Brinehold
