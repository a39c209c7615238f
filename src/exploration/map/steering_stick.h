#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "exploration/player/joystick.h"
#include "shell/kit/kit_fwd.h"

namespace Engine::Ui {
class Rect;
}

namespace Brinehold {

// A ship's wheel on a round pad, which a thumb pushes the way that it wants to go.
class SteeringStick : public Engine::Component,
                      public IJoystick,
                      public Engine::Ui::IPressHandler,
                      public Engine::Ui::IDragHandler {
 public:
  static constexpr float Diameter = 270;

  void Build(Kit& ui);

  Engine::Vec2 Axes() const override { return _axes; }

  void OnPointerDown(const Engine::Ui::Pointer& pointer) override { PushTo(pointer.Position); }
  void OnDrag(const Engine::Ui::Pointer& pointer) override { PushTo(pointer.Position); }
  void OnPointerUp(const Engine::Ui::Pointer&) override { _axes = {0, 0}; }

 private:
  void Update() override;
  void OnDisable() override { _axes = {0, 0}; }

  void PushTo(Engine::Vec2 screenPoint);

  Engine::Ref<Engine::Ui::Rect> _knob;
  Engine::Vec2 _axes{0};
};

}  // namespace Brinehold
