#pragma once

#include "exploration/islands/island_base.h"

namespace Brinehold {

class AnchorLocation;

// The island that rose where the player dropped an anchor. It can be renamed, and gives a reward or a quest.
class AnchorIsland final : public IslandBase {
 public:
  void OnAnchorIslandCreated(std::shared_ptr<AnchorLocation> anchor, Engine::Vec3 position,
                             Engine::Object& distanceTarget);

  bool IsIslandOfLocation(const std::string& locationId) const override;
  bool CanEditName() const override { return true; }
  void ChangeIslandName(const std::string& newName) override;
  void ClaimIslandRewards() override;

 private:
  void Update() override;

  static void GiveReward();
  void GiveQuest() const;

  std::shared_ptr<AnchorLocation> _anchor;
  Engine::Ref<Engine::Object> _anchorContainer;  // A node of the model.
};

}  // namespace Brinehold
