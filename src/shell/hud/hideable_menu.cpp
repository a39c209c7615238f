/*
 * Scales and fades its object away when either of two events sends true, and brings it back when
 * one sends false. The group is locked as soon as hiding starts but unlocked when showing has
 * finished, so a half-shown menu takes no input.
 */
#include "shell/hud/hideable_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tweens.h"
#include "shell/hud/hud_events.h"
#include "state/util/constants.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {

void HideableMenu::Assemble() {
  _canvasGroup = GetObject().GetOrAdd<Ui::CanvasGroup>();
  HudEvents::OnMiniGameStateChanged.Subscribe(*this, &HideableMenu::ChangeMenuState);
  HudEvents::OnBayStateChanged.Subscribe(*this, &HideableMenu::ChangeMenuState);
}

void HideableMenu::ChangeMenuState(bool shouldHide) {
  if (shouldHide) {
    Hide();
  } else {
    Show();
  }
}

void HideableMenu::Hide() {
  ScenebitExtensions::LockGroup(*_canvasGroup);
  Animate(0);
}

void HideableMenu::Show() {
  Animate(1).OnComplete(*this, [this] { ScenebitExtensions::UnlockGroup(*_canvasGroup); });
}

void HideableMenu::HideImmediately() {
  Hide();
  _animation.Complete();
}

void HideableMenu::ShowImmediately() {
  Show();
  // Unlocking hangs on the callback that Show has just set on this tween.
  _animation.Complete();
}

// Presence is 0 for hidden and 1 for shown, and drives scale and opacity together. The former
// animation is ended first, so that a Hide during a Show does not compete with it.
Engine::Tween HideableMenu::Animate(float presence) {
  _animation.Kill();
  return _animation = Engine::Sequence{*this}
                          .Append(Engine::Tweens::Scale(GetObject(), presence, Constants::QuarterOfSecond))
                          .Join(Engine::Tweens::Fade(*_canvasGroup, presence, Constants::QuarterOfSecond));
}

}  // namespace Brinehold
