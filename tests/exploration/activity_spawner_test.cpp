/*
 * Runs the activity spawner at one spawn a second and counts what it leaves around a walker, or
 * records for a driver.
 */
#include "exploration/activities/random_exploration_activity.h"
#include "state/data/activity_presets.h"
#include "voyage.h"

namespace Brinehold {
namespace {

using namespace Engine;

class Flotsam : public RandomExplorationActivity {
 public:
  Flotsam() : RandomExplorationActivity(ActivityColliderType::Sphere) {}
  RandomActivityType GetRandomActivityType() const override { return RandomActivityType::FloatingChest; }

 private:
  const ExplorationActivityPreset& LoadActivityPreset(int tier) override {
    return CommonGameAssets::GetChestActivityPreset(tier);
  }
};

class Spawning : public Voyage {
 protected:
  // A fixed interval of {1, 1} takes chance out of the timing, so seconds run can be compared with
  // spawns.
  static ActivitySpawnSettings EverySecond() {
    ActivitySpawnSettings settings{.RandomActivitySpawnInterval = {1, 1}};
    settings.RandomActivityPrefabs[RandomActivityType::FloatingChest] = [](Object& parent) -> Flotsam& {
      return Spawn<Flotsam>(&parent);
    };
    return settings;
  }

  const auto& Afloat() const { return Manager->Activities().CurrentRandomActivities(); }
};

TEST_F(Spawning, FiveFloatAroundAWalkerAndThoseLeftBehindAreReplaced) {
  SetSail(ExplorationMode::WalkingMode, EverySecond());
  // Eight seconds would allow eight spawns; the count stops at five.
  RunSeconds(8);
  EXPECT_EQ(Afloat().size(), 5u);

  WalkTo(0, 900);
  RunSeconds(20);
  // Counts the objects in the scene, not the manager's list, so chests left behind must really
  // have been destroyed.
  EXPECT_EQ(FindAll<Flotsam>().size(), 5u);
  for (const auto& activity : Afloat()) {
    EXPECT_LE(glm::distance(activity->GetObject().Position(), ShipPosition()),
              EverySecond().RandomActivitiesMaxSpawnRadius + 1);
  }
}

TEST_F(Spawning, ADriverGetsFindsInsteadAndOnlyThoseThatNeedNoHands) {
  SetSail(ExplorationMode::CarMode, EverySecond());
  RunSeconds(20);
  EXPECT_TRUE(Afloat().empty());
  // A copy, because operator[] adds a zero for a type that was not found. Twenty seconds must give
  // twenty finds in these two types together.
  auto finds = Explorations().GetExploration().CarExplorationRandomActivities();
  EXPECT_EQ(finds[RandomActivityType::FloatingChest] + finds[RandomActivityType::Survivor], 20);
}

}  // namespace
}  // namespace Brinehold
