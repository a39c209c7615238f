#pragma once

#include "exploration/islands/island_base.h"
#include "exploration/objects/car_exploration_activity.h"
#include "state/model/poi_location.h"

namespace Brinehold {

class IslandLocation;

// The island on a point of interest. It gets its name and its record when it is first tapped, or passed by
// the car.
class Island final : public IslandBase, public ICarExplorationActivity {
 public:
  static constexpr char IslandDiscoveredNotificationDescription[] =
      "New <color=#E35A16><style=BoldUppercase>island</style></color> discovered!";

  void OnIslandCreated(POILocation point, Engine::Vec3 position, Engine::Object& distanceTarget,
                       bool showVisuals);

  bool IsIslandOfLocation(const std::string& locationId) const override;
  std::optional<std::string> GetPOILocationName() const override { return _location.LocationName; }
  void ClaimIslandRewards() override;
  void OnCarExplorationActivityFound() override;

 private:
  void Assemble() override;
  const std::string& GetPrefabAssetReference() const override;
  void OnIslandClicked() override;

  void OnCarExplorationStateChanged(CarExplorationState state);
  void SetShown(bool isShown);
  // The new record, which is still to be registered; null if the island is known.
  std::shared_ptr<IslandLocation> TryDiscover();

  POILocation _location;
  const IslandPreset* _islandPreset = nullptr;
  // Stands in for the model's collider while the car drives, so that the car can find the island.
  Engine::Ref<Engine::Collider> _passingCollider;
};

}  // namespace Brinehold
