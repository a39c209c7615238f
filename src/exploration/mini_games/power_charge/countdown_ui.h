#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// 3, 2, 1, "GO!", in game time. It is hidden before and after.
class CountdownUI final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void RunCountdown(Engine::Action onComplete);

 private:
  Engine::Routine Count(Engine::Action onComplete);
  void Show(std::string_view text);

  Ref<Ui::Label> _countDownText;
  Ref<Ui::Shape> _progressBar;
};

}  // namespace Brinehold
