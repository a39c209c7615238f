#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The HUD's offer of the ad removal. It is there while the store has started and the player has not bought
// it.
class RemoveAdsButton final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Start() override;

  void RefreshAdsButtonStatus();
};

}  // namespace Brinehold
