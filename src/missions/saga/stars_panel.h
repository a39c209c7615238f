#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The stars won on all islands. They change only in battles, so it reads them once.
class StarsPanel final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void RefreshStarsText(int stars);

 private:
  void Start() override;

  Ref<IconText> _starsText;
};

}  // namespace Brinehold
