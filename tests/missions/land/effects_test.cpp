#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "missions/land/effects_manager.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float FlightSeconds = 0.25f;

struct LandEffectsTest : testing::Test, TestWorld {
  EffectsManager& Effects = Spawn<EffectsManager>();

  std::vector<Ref<Object>> Arrows() const {
    std::vector<Ref<Object>> arrows;
    for (Object* child : Effects.GetObject().Children()) arrows.emplace_back(*child);
    return arrows;
  }
};

TEST_F(LandEffectsTest, ALandedArrowIsHiddenAndFliesTheNextShotAsANewOne) {
  Effects.ShowArrow({0, 1, 0}, {10, 1, 0}, FlightSeconds);
  // A second shot while the first still flies needs an arrow of its own.
  RunFrames(2);
  Effects.ShowArrow({0, 1, 5}, {0, 1, 15}, FlightSeconds);
  ASSERT_EQ(Arrows().size(), 2);
  const Ref<Object> first = Arrows()[0];
  EXPECT_TRUE(first->GetInChildren<MeshRenderer>()) << "the arrow has no model";

  RunSeconds(FlightSeconds + 0.1);
  EXPECT_FALSE(first->IsActive());
  EXPECT_NEAR(glm::distance(first->Position(), Vec3(10, 1, 0)), 0, 0.01f) << "it did not land on its target";

  // The next shot, the other way, takes the landed arrow and flies from its own start to its own end.
  const Vec3 from{20, 1, 20};
  const Vec3 to{14, 1, 12};
  Effects.ShowArrow(from, to, FlightSeconds);
  ASSERT_EQ(Arrows().size(), 2);
  EXPECT_TRUE(first->IsActive());
  EXPECT_NEAR(glm::distance(first->Position(), from), 0, 0.01f);

  RunSeconds(FlightSeconds / 2);
  const Vec3 middle = first->Position();
  EXPECT_NEAR(glm::distance(Vec3(middle.x, 0, middle.z), Vec3(17, 0, 16)), 0, 0.5f);
  EXPECT_GT(middle.y, from.y + 0.5f) << "it flew no arc";
  const Vec3 heading = first->Forward();
  EXPECT_GT(glm::dot(glm::normalize(Vec3(heading.x, 0, heading.z)), glm::normalize(to - from)), 0.95f)
      << "it does not face its way";

  RunSeconds(FlightSeconds);
  EXPECT_FALSE(first->IsActive());
  EXPECT_NEAR(glm::distance(first->Position(), to), 0, 0.01f);
}

}  // namespace
}  // namespace Brinehold
