#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A ship's wheel that turns while the store is busy.
class Spinner final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void Update() override;

  Ref<Engine::Object> _wheel;
};

}  // namespace Brinehold
