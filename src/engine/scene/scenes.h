#pragma once

#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/system.h"

namespace Engine {

// One scene change on its way.
class SceneLoad {
 public:
  // Where the progress rests until the scene may activate.
  static constexpr float ReadyProgress = 0.9f;

  float Progress() const { return _progress; }
  bool IsDone() const { return _progress == 1; }
  void AllowActivation(bool allow) { _mayActivate = allow; }

  // The new scene has woken and has not yet started.
  Event<> OnCompleted;

 private:
  friend class Scenes;

  int _index = 0;
  float _progress = 0;
  bool _mayActivate = true;
};

// The scenes of the game by index. One is active; loading another replaces it, at the start of a frame.
class Scenes : public System {
 public:
  static constexpr int None = -1;

  // `build` makes the scene's objects. They wake when it has returned.
  void Register(int index, Action build);
  // Empty, with an error in the log, for an unknown index. A later load waits for an earlier one.
  std::shared_ptr<SceneLoad> LoadAsync(int index);
  // For the first scene: only between frames.
  void LoadNow(int index);
  int ActiveIndex() const { return _active; }

  // The old scene is gone and the new one is about to be built: the moment to reset a scene's settings.
  Event<> OnSceneCleared;

 private:
  Order GetOrder() const override { return Order::Scenes; }
  void BeginFrame() override;
  bool IsKnown(int index) const;

  std::map<int, Action> _builders;
  std::vector<std::shared_ptr<SceneLoad>> _loads;
  int _active = None;
};

}  // namespace Engine
