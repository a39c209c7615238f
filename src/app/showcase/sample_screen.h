#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A head-up display and two windows that show every widget of the kit. They change nothing in the game.
class SampleScreen final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void BuildTopBar(Kit& ui);
  void BuildButtons(Kit& ui);

  Ref<WindowFrame> _merchant;
  Ref<WindowFrame> _gallery;
};

}  // namespace Brinehold
