/*
 * Gives modal screens their window, fades and closing sequence. A subclass calls BuildWindow
 * first, since most other methods reach through the window it stores. InitPopup then fades the
 * popup in, and Close locks it, fades it out and schedules TurnOffPopup, which has PopupManager
 * release it. The tweens ignore the time scale, so popups open and close even while game time is
 * stopped.
 */
#include "shell/popups/popup.h"

#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float FadeInSeconds = 0.15f;
constexpr float FadeOutSeconds = 0.25f;

}  // namespace

void Popup::Assemble() {
  _canvasGroup = GetObject().GetOrAdd<Ui::CanvasGroup>();
  // Transparent from the start, so nothing shows before InitPopup begins the fade.
  _canvasGroup->SetAlpha(0);
}

WindowFrame& Popup::BuildWindow(Kit& ui, std::string_view title, const Engine::Action& contents) {
  _window = ui.Window(title, contents);
  _window->CloseButton().Clicked.Subscribe(*this, &Popup::OnCloseButtonClicked);
  _window->Backdrop().Clicked.Subscribe(*this, &Popup::ForceClose);
  return *_window;
}

void Popup::SetTitle(std::string_view markup) { _window->SetTitle(markup); }

void Popup::InitPopup() {
  if (std::exchange(_isOpen, true)) return;
  ShowPopupContent();
  // Cancels a turn-off left pending by Close, which would otherwise remove the popup after it had
  // been opened again.
  _afterAnimationActionTween.Kill();
  Tweens::KillAll(*_canvasGroup);
  _canvasGroup->SetInteractable(true);
  Tweens::Fade(*_canvasGroup, 1, FadeInSeconds).IgnoreTimeScale();
}

void Popup::Close() {
  // A repeated Close stops here, so the closing sequence is neither restarted nor scheduled twice.
  if (!std::exchange(_isOpen, false)) return;
  _canvasGroup->SetInteractable(false);
  _afterAnimationActionTween =
      Tweens::DelayedCall(*this, Constants::HalfSecond, [this] { TurnOffPopup(); }).IgnoreTimeScale();
  // Stops a fade-in that is still running, so that two tweens do not pull the alpha in opposite
  // directions.
  Tweens::KillAll(*_canvasGroup);
  Tweens::Fade(*_canvasGroup, 0, FadeOutSeconds).SetEase(Engine::Ease::InQuad).IgnoreTimeScale();
  _window->PlayClose();
}

void Popup::TurnOffPopup() {
  // Subscribers are told while the manager still lists this type as opened. A handler that shows
  // the same type again is therefore ignored.
  OnPopupClosed.Raise();
  PopupManager::TryClosePopup(_type);
  OnPopupClosed.Clear();
}

void Popup::SetCloseButtonState(bool showCloseButtons) {
  _window->Backdrop().SetInteractable(showCloseButtons);
  _window->CloseButton().SetActive(showCloseButtons);
}

// A popup that is closing stays locked, whatever a late answer asks for.
void Popup::SetWindowInteractivityState(bool isLock) { _canvasGroup->SetInteractable(!isLock && _isOpen); }

void Popup::HidePopupContent() { _window->Content().SetActive(false); }

void Popup::ShowPopupContent() { _window->Content().SetActive(true); }

Ui::Rect& Popup::GetContentRectTransform() const { return _window->Content(); }

void Popup::TryOverrideSortingOrder(std::optional<int> sortingOrder) {
  auto& canvas = GetObject().GetOrAdd<Ui::Canvas>();
  canvas.SetOverrideSorting(sortingOrder.has_value());
  if (sortingOrder) canvas.SetSortingOrder(*sortingOrder);
}

}  // namespace Brinehold
