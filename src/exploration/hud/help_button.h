#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

// Offers the help of the present mode, until the player has asked not to see it again.
class HelpButton final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Start() override;
  void OnClick();
  void HideButton();

  std::optional<ExplorationMode> _mode;
};

}  // namespace Brinehold
