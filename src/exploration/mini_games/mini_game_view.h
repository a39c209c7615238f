#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Brinehold {

class MiniGameActivityAnimation;
class VisualLoader;

// An activity's model on the stage. It removes itself once it has acted out the end of the game.
class MiniGameView : public Engine::Component {
 public:
  // From the ship, in the stage's units.
  virtual float Distance() const = 0;
  // What the camera stays with.
  Engine::Object& Focus() const { return *_visualContainer; }

  void InitView(const std::string& visualReference);
  void Setup(Engine::Object& spot, Engine::Object& player);
  virtual void OnSuccess(Engine::Action onCompleted);
  virtual void OnFail(Engine::Action onCompleted);

 protected:
  explicit MiniGameView(float modelScale) : _modelScale(modelScale) {}

  void Assemble() override;
  virtual MiniGameActivityAnimation& AddAnimation(Engine::Object& model) = 0;
  virtual void Release();

  Engine::Ref<MiniGameActivityAnimation> activityAnimation;  // Empty if the model could not be loaded.
  Engine::Ref<Engine::Object> playerTransform;

 private:
  void End(void (MiniGameActivityAnimation::*animation)(Engine::Action), Engine::Action onCompleted);

  float _modelScale;
  Engine::Ref<Engine::Object> _visualContainer;
  Engine::Ref<VisualLoader> _visualLoader;
};

}  // namespace Brinehold
