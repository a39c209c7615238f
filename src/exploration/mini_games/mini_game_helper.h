#pragma once

#include "engine/scene/object.h"

namespace Brinehold {

class MiniGameStage;

// The host of a scene's mini-games.
class IMiniGameHelper {
 public:
  virtual ~IMiniGameHelper() = default;

  virtual MiniGameStage& GetMiniGameStage() const = 0;
  // Stands for the player's ship.
  virtual Engine::Object& HelperTransform() const = 0;
  virtual void OnMiniGameStarted(float spotDistance) = 0;
  virtual void OnMiniGameFinished() = 0;
};

}  // namespace Brinehold
