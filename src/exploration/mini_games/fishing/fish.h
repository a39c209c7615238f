#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "exploration/mini_games/fishing/fishing_line.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Brinehold {

// The hooked fish, which swims at the end of its line and is reeled in by taps. It moves in its parent's
// space, where +X points away from the ship.
class Fish final : public Engine::Component, public Engine::Ui::IPressHandler {
 public:
  // The line starts at `anchorPoint`.
  explicit Fish(Engine::Object& anchorPoint) : _anchorPoint(anchorPoint) {}

  const FishingLine& Line() const { return _line; }

  Engine::Event<> OnReeledIn;
  Engine::Event<> OnFishCaught;  // Once it hangs from the rod.
  Engine::Event<> OnFishUncaught;

 private:
  void Assemble() override;
  void Start() override { Swim(); }
  void Update() override;
  void LateUpdate() override;
  void OnPointerDown(const Engine::Ui::Pointer&) override;

  Engine::Vec3 Anchor() const;
  void Swim();
  void TurnTowards(Engine::Vec3 target);
  void Land();
  void Escape();

  FishingLine _line;
  Engine::Ref<Engine::Object> _anchorPoint;
  Engine::Ref<Engine::Object> _model;
  Engine::Ref<Engine::Object> _ring;  // Shows where to tap.
  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  Engine::Tween _moveFishTween;
};

}  // namespace Brinehold
