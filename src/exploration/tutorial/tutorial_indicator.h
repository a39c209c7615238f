#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "state/data/tutorial_presets.h"

namespace Brinehold {

// A bouncing arrow over an island, with a ring around it. A tap on either, or on the island, completes it.
class TutorialIndicator final : public Engine::Component, public Engine::Ui::IClickHandler {
 public:
  // With a preset it is shown only until it has been tapped once on this device.
  explicit TutorialIndicator(Engine::Object& ship, std::optional<PointerTutorialPreset> preset = std::nullopt)
      : tutorialPreset(std::move(preset)), _ship(ship) {}

  void Show();
  void Hide();
  void Complete();

  Engine::Event<> OnClicked;

 private:
  void Assemble() override;
  void Start() override;
  void Update() override;
  void OnPointerClick(const Engine::Ui::Pointer&) override { Complete(); }

  std::optional<PointerTutorialPreset> tutorialPreset;
  Engine::Ref<Engine::Object> _ship;
  Engine::Ref<Engine::Object> _indicatorTransform;
  Engine::Vec3 _punchPos{0, -10, 0};
  float _moveDuration = 0.8f;
  Engine::Tween tween;
};

}  // namespace Brinehold
