#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class PlayerController;

// The tutorial's anchor button, with a hand that points at it. It raises the tutorial's islands.
class TutorialDropAnchorButton final : public Engine::Component {
 public:
  // The button waits no longer than this for the first fix: the tutorial can be played indoors.
  static constexpr float LongestWaitSeconds = 4;

  TutorialDropAnchorButton(PlayerController& playerController, std::vector<Ref<Engine::Object>> islands);

  void Build(Kit& ui);

  Engine::Event<> OnDropped;

 private:
  void ShowAfter(float seconds);
  void DropAnchor();

  Ref<PlayerController> _playerController;
  std::vector<Ref<Engine::Object>> _islands;
  bool _isDropped = false;
};

}  // namespace Brinehold
