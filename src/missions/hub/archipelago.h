#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Brinehold {

// The home harbour in the middle of the hub. Quests lead here, and passengers go ashore.
class Archipelago final : public Engine::Component, public Engine::Ui::IClickHandler {
 public:
  // The harbour was tapped, which toggles its menu.
  Engine::Event<> OnClicked;

 private:
  void Assemble() override;
  void Start() override { StartRoutine(Arrive()); }
  void OnPointerClick(const Engine::Ui::Pointer& pointer) override;

  Engine::Routine Arrive();
};

}  // namespace Brinehold
