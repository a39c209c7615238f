/*
 * Changes scenes behind a fade, with one routine for each change. LoadScene starts the routine,
 * which holds the new scene back, reports progress and, once the scene is ready, fades the
 * blocker's image in. The end of that fade lets the scene activate; the load's completion then
 * stops the routine and fades back. Both fades share _fade.
 */
#include "shell/scenes/scene_loader.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/util/constants.h"

namespace Brinehold {

using Engine::Action;

void SceneLoader::Assemble() {
  Kit ui{*this};
  ui.ScreenCanvas(SortingOrder::SceneFade, [&] {
    _blocker = ui.Stack([&] { _fadeImage = ui.Shape(Engine::Colors::Clear).Name("FadeImage"); })
                   .Name("Blocker")
                   .Hidden();
  });
  _blocker->Get<Ui::Rect>()->SetHitArea(true);
}

void SceneLoader::LoadScene(int sceneIndex, Action onStart, Action onCompleted, float fadeOutDelay) {
  if (IsLoading()) {
    Engine::Log::Warning("Scene {index} was asked for during another scene change", sceneIndex);
    return;
  }
  _change = StartRoutine(ChangeScene(sceneIndex, std::move(onStart), std::move(onCompleted), fadeOutDelay));
}

Engine::Routine SceneLoader::ChangeScene(int sceneIndex, Action onStart, Action onCompleted,
                                         float fadeOutDelay) {
  co_await Engine::NextFrame{};
  const auto load = Engine::World::Get<Engine::Scenes>().LoadAsync(sceneIndex);
  // With no load to follow, the change ends before the blocker is shown, and neither callback
  // runs.
  if (!load) co_return;

  // The last change may still be fading back.
  _fade.Kill();
  _blocker->SetActive(true);
  load->AllowActivation(false);
  load->OnCompleted.Subscribe(*this, [this, onCompleted, fadeOutDelay] {
    // The loop below has no exit of its own, so this ends it. IsLoading is false again by the time
    // onCompleted runs.
    _change.Stop();
    OnProgressChanged.Raise(1);
    FadeBack(fadeOutDelay);
    if (onCompleted) onCompleted();
  });

  bool isDuringTransition = false;
  for (;;) {
    OnProgressChanged.Raise(Engine::Clamp01(load->Progress() / Engine::SceneLoad::ReadyProgress));
    // The exchange is reached only at ReadyProgress, so the fade begins once and later frames just
    // report.
    if (load->Progress() >= Engine::SceneLoad::ReadyProgress && !std::exchange(isDuringTransition, true)) {
      co_await Constants::HalfSecondInterval;
      FadeTo(1).OnComplete(*this, [load, onStart] {
        if (onStart) onStart();
        load->AllowActivation(true);
      });
    }
    co_await Engine::NextFrame{};
  }
}

Engine::Tween SceneLoader::FadeTo(float alpha) {
  return _fade = Engine::Tweens::Fade(*_fadeImage, alpha, Constants::HalfSecond).IgnoreTimeScale();
}

void SceneLoader::FadeBack(float delay) {
  FadeTo(0).SetDelay(delay).OnComplete(*this, [this] { _blocker->SetActive(false); });
}

}  // namespace Brinehold
