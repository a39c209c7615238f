#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The first mate, who tells a new captain what to do next.
class TutorialHint final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // With nothing to say he steps back.
  void Say(std::string_view line);

 private:
  Ref<Ui::Label> _line;
};

}  // namespace Brinehold
