#pragma once

#include "exploration/objects/exploration_object_base.h"

namespace Brinehold {

struct ExplorationActivityPreset;

// Something that turns up near the ship, can be tapped once, and goes when the ship leaves it behind.
class RandomExplorationActivity : public ExplorationObjectBase {
 public:
  virtual RandomActivityType GetRandomActivityType() const = 0;

  // Called once, right after it is made. `currentTarget` is the ship.
  virtual void OnCreated(Engine::Vec3 position, Engine::Object& currentTarget, int tier);
  // Announces that it is over, and takes it off the map.
  void ActivityCompleted();
  void Release() override;

  // Raised once, whatever has ended it.
  Engine::Event<RandomExplorationActivity&> OnCompleted;
  Engine::Event<RandomExplorationActivity&> OnClicked;

 protected:
  using ExplorationObjectBase::ExplorationObjectBase;

  void Update() override { TrackActivityVisibility(); }
  void OnActivityVisibilityReached() override { ActivityCompleted(); }
  virtual void OnActivityClicked();
  virtual const ExplorationActivityPreset& LoadActivityPreset(int tier) = 0;
  const ExplorationActivityPreset& GetExplorationActivityPreset() const { return *_preset; }

 private:
  void OnPointerClick(const Engine::Ui::Pointer&) final;
  void SetActivityLayer() final;

  const ExplorationActivityPreset* _preset = nullptr;
};

}  // namespace Brinehold
