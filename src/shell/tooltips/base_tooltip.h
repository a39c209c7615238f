#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A small dark window beside a control, gone at the next touch. Make it a child of something that covers
// the screen, such as a popup; it lies hidden there until it is shown.
class BaseTooltip : public Engine::Component, public Ui::IPressHandler {
 public:
  // `position` is the control's middle, in the world; the window hangs under it, or stands over it where
  // there is no room below, within `canvas`.
  void ShowTooltip(Engine::Vec3 position, Ui::Rect& canvas, Engine::Action onClose = {});
  void AdjustWindow(Engine::Vec3 position, Ui::Rect& canvas);
  void Close();
  // With no fade, and without `onClose`.
  void InstaClose();

 protected:
  // The contents go into a column, and take the Hud styles.
  void BuildWindow(Kit& ui, const Engine::Action& contents);

 private:
  void OnPointerDown(const Ui::Pointer&) override { Close(); }
  Engine::Tween FadeTo(float alpha);

  Ref<Ui::Rect> _rectTransform;
  Ref<Ui::CanvasGroup> _canvasGroup;
  Ref<Ui::Button> _closeClickableArea;
  Engine::Action _onClose;
  Engine::Tween _fade;
};

}  // namespace Brinehold
