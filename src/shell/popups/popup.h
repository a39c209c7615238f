#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

// The base of every modal screen; PopupManager opens them. A subclass has
//   static constexpr PopupType Type = ...;
//   void Build(Kit& ui) { BuildWindow(ui, "Title", [&] { ... }); }
// and a method that fills it. Every opening makes a new one, so it keeps no state between them.
class Popup : public Engine::Component {
 public:
  explicit Popup(PopupType type) : _type(type) {}

  PopupType GetPopupType() const { return _type; }
  // From InitPopup until Close.
  bool IsOpen() const { return _isOpen; }

  void InitPopup();
  // Locks the popup, plays it out, and turns it off half a second later.
  void Close();

  // Without its close button, the area around the window does not close it either.
  void SetCloseButtonState(bool showCloseButtons);
  // A locked popup still keeps touches from what is behind it.
  void SetWindowInteractivityState(bool isLock);
  void HidePopupContent();
  void ShowPopupContent();
  Ui::Rect& GetContentRectTransform() const;
  // With none, the popup is drawn in its place among the others.
  void TryOverrideSortingOrder(std::optional<int> sortingOrder);

  // Raised once, when the popup is turned off.
  Engine::Event<> OnPopupClosed;

 protected:
  // Makes the window, with the contents in a column on its paper, and binds both ways of closing it.
  WindowFrame& BuildWindow(Kit& ui, std::string_view title, const Engine::Action& contents);
  WindowFrame& Window() const { return *_window; }
  void SetTitle(std::string_view markup);

  virtual void OnCloseButtonClicked() { Close(); }
  // A tap beside the window.
  virtual void ForceClose() { Close(); }
  // The end of closing. An override runs this one too; the popup is there until the end of the frame.
  virtual void TurnOffPopup();

 private:
  void Assemble() final;

  PopupType _type;
  bool _isOpen = false;
  Ref<WindowFrame> _window;
  Ref<Ui::CanvasGroup> _canvasGroup;
  Engine::Tween _afterAnimationActionTween;
};

}  // namespace Brinehold
