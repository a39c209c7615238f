#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The base of an overlay that lies hidden in its scene or popup, and pops in and out.
class SimpleUIView : public Engine::Component {
 public:
  // Each ends whatever showing or hiding is under way.
  void ShowView();
  void HideView();
  void HideViewImmediately();

 protected:
  // Grows and shrinks this in place of the whole view, so that a backdrop only fades.
  void SetScaledPart(Engine::Object& part) { _scaledPart = part; }
  // Makes a window that is that part, with the contents in a column on its paper.
  WindowFrame& BuildWindow(Kit& ui, std::string_view title, const Engine::Action& contents);

  // An override of either runs this one too.
  void Assemble() override;
  void Start() override;

 private:
  Engine::Tween Animate(float presence, Engine::Ease scaleEase);

  Ref<Ui::CanvasGroup> _canvasGroup;
  Ref<Engine::Object> _scaledPart;
  Engine::Tween _animation;
};

}  // namespace Brinehold
