#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Brinehold {

// How an activity's model acts out the end of its game. It sits on the model.
class MiniGameActivityAnimation : public Engine::Component {
 public:
  virtual void RunSuccessAnimation(Engine::Action onComplete) = 0;
  virtual void RunFailAnimation(Engine::Action onComplete) = 0;
};

}  // namespace Brinehold
