/*
 * Shows and hides an overlay by fading its canvas group and scaling one part of it together.
 * Assemble has to run first, as it sets the group and the part that the animations use. Showing
 * and hiding share one tween, so a new call replaces the animation under way.
 */
#include "shell/widgets/simple_ui_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

void SimpleUIView::Assemble() {
  _canvasGroup = GetObject().GetOrAdd<Ui::CanvasGroup>();
  _canvasGroup->SetAlpha(0);
  // The whole view scales unless SetScaledPart names a smaller part later.
  _scaledPart = GetObject();
}

// A view may be shown before it has started.
void SimpleUIView::Start() {
  if (!_animation.IsActive()) HideViewImmediately();
}

WindowFrame& SimpleUIView::BuildWindow(Kit& ui, std::string_view title, const Engine::Action& contents) {
  WindowFrame& window = *ui.Window(title, contents);
  // The parent of the content is scaled, so the frame around it moves along.
  SetScaledPart(window.Content().Parent()->GetObject());
  return window;
}

void SimpleUIView::ShowView() {
  SetActive(true);
  // Input is unlocked only once the view is fully in, while HideView locks it before the fade
  // begins.
  Animate(1, Ease::OutBack).OnComplete(*this, [this] { ScenebitExtensions::UnlockGroup(*_canvasGroup); });
}

void SimpleUIView::HideView() {
  ScenebitExtensions::LockGroup(*_canvasGroup);
  Animate(0, Ease::InBack).OnComplete(*this, [this] { SetActive(false); });
}

void SimpleUIView::HideViewImmediately() {
  _animation.Kill();
  ScenebitExtensions::LockGroup(*_canvasGroup);
  _canvasGroup->SetAlpha(0);
  SetActive(false);
}

Engine::Tween SimpleUIView::Animate(float presence, Ease scaleEase) {
  // Without this, the end of an earlier HideView could deactivate a view that has just been shown
  // again.
  _animation.Kill();
  return _animation =
             Engine::Sequence{*this}
                 .Append(
                     Tweens::Fade(*_canvasGroup, presence, Constants::QuarterOfSecond).SetEase(Ease::Linear))
                 .Join(Tweens::Scale(*_scaledPart, presence, Constants::QuarterOfSecond).SetEase(scaleEase));
}

}  // namespace Brinehold
