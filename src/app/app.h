#pragma once

#include "app/app_options.h"
#include "engine/scene/world.h"

namespace Brinehold {

// One launch of the game. A host makes it on a device and turns its frames; destroying it leaves nothing
// behind, so a process can launch any number of them, one after the other.
class App {
 public:
  App(Engine::Device& device, AppOptions options);

  // Runs one frame, `seconds` after the last. Does nothing while paused.
  void Frame(float seconds);
  // Draws the last frame. Needs a current GL context.
  void Draw();
  // The context is new and empty: the next Draw fills it again.
  void ForgetGraphics();

  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  bool IsPaused() const { return _isPaused; }
  // Call before destroying it, unless the end is to look like a kill.
  void Quit() { _world.Quit(); }

 private:
  void RegisterScenes();
  void SetPaused(bool paused);

  AppOptions _options;
  Engine::World _world;
  bool _isPaused = false;
};

}  // namespace Brinehold
