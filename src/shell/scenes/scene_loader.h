#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/scene_index.h"
#include "state/util/singleton.h"

namespace Brinehold {

// Makes every scene change, behind a fade to black and with all touches blocked.
class SceneLoader final : public LastingSingleton<SceneLoader> {
 public:
  // From 0 to 1, in every frame of a change.
  static inline Engine::Event<float> OnProgressChanged;

  // `onStart` runs when the screen is black and the old scene is still there; `onCompleted` when the new one
  // has woken and not yet started, so it must capture nothing of the old one. The screen then stays black for
  // `fadeOutDelay` seconds. A request is ignored while another scene is on its way.
  void LoadScene(int sceneIndex, Engine::Action onStart = {}, Engine::Action onCompleted = {},
                 float fadeOutDelay = 0);
  // From a request until its scene is there.
  bool IsLoading() const { return _change.IsRunning(); }

 private:
  void Assemble() override;

  Engine::Routine ChangeScene(int sceneIndex, Engine::Action onStart, Engine::Action onCompleted,
                              float fadeOutDelay);
  Engine::Tween FadeTo(float alpha);
  void FadeBack(float delay);

  Ref<Engine::Object> _blocker;
  Ref<Ui::Shape> _fadeImage;
  Engine::RoutineHandle _change;
  Engine::Tween _fade;
};

}  // namespace Brinehold
