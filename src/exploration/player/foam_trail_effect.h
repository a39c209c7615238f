#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Wake;
}

namespace Brinehold {

// The foam behind a ship's model. It begins hidden.
class FoamTrailEffect final : public Engine::Component {
 public:
  void Show();
  // The foam that is there fades away.
  void Hide();
  bool IsShown() const;

 private:
  void Assemble() override;

  Engine::Ref<Engine::Wake> _wake;
};

}  // namespace Brinehold
