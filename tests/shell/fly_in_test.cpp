/*
 * Checks the curve that an icon flies along and the icon's return to its pool when it lands.
 */
#include "shell/animations/animation_image.h"
#include "shell/animations/curved_path_animation.h"
#include "support/shell_game.h"

namespace Brinehold {
namespace {

using Engine::Vec3;
using FlyIn = ShellGame;

TEST_F(FlyIn, PathsBendToTheRightOfTheirDirection) {
  // The midpoint is (50, 20). The perpendicular to the right of (100, 40) is (40, -100), and a
  // quarter of it, (10, -25), gives (60, -5). The depth stays at the start's 1.
  EXPECT_THAT(CurvedPathAnimation::GetPath({0, 0, 1}, {100, 40, 9}, 0.5f),
              testing::ElementsAre(Vec3{60, -5, 1}, Vec3{100, 40, 9}));
  // A quarter of the way along 8 is 2, and the height is 4 * 4 * 0.25 * 0.75 = 3. The length 9 of
  // the up vector does not count.
  EXPECT_EQ(CurvedPathAnimation::SampleParabola({0, 0, 0}, {8, 0, 0}, 4, 0.25f, {0, 9, 0}), Vec3(2, 3, 0));
}

TEST_F(FlyIn, APooledIconLandsUprightAndIsUsedAgain) {
  ObjectPool pool{[&] {
                    AnimationImage& made = *ui.Add<AnimationImage>();
                    made.OnCreate(pool);
                    return made.GetObject().Get<IPooledObject>();
                  },
                  1, true};
  auto& icon = dynamic_cast<AnimationImage&>(*pool.Get());
  icon.Setup({10, 10, 0}, Sprite{"currency/gold"});
  Engine::Object& purse = Engine::Object::Create("Purse");
  purse.SetPosition({300, 500, 0});

  // The flight takes one second and then releases the icon, which deactivates it but leaves its
  // position and rotation to be read.
  CurvedPathAnimation::Animate(icon.GetObject(), purse, 1, 0.5f, [&] { icon.Release(); });
  RunSeconds(1.1);
  EXPECT_LT(glm::distance(icon.GetObject().Position(), purse.Position()), 0.1f);
  EXPECT_LT(Engine::Angle(icon.GetObject().Rotation(), Engine::NoRotation), 0.1f);
  EXPECT_FALSE(icon.IsActive());
  EXPECT_EQ(pool.Get().Get(), &icon);
}

}  // namespace
}  // namespace Brinehold
