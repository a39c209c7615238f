#pragma once

#include <functional>
#include <string>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A clock with the time left until something happens, rewritten twice a minute while it is shown.
class Countdown final : public Engine::Component {
 public:
  // The caption stands before the time.
  explicit Countdown(std::string caption) : _caption(std::move(caption)) {}
  void Build(Kit& ui);

  // Starts afresh. An empty text hides the clock. Call it only while this is shown: hiding it stops it.
  void Run(std::function<std::string()> timeLeft);

 private:
  Engine::Routine Count(std::function<std::string()> timeLeft);

  std::string _caption;
  Ref<IconText> _timerText;
};

}  // namespace Brinehold
