/*
 * Checks how a scene becomes a draw list: what is gathered, what shares a batch and in what order
 * it all comes out. Most tests spawn objects into a test world and read the list through Collect.
 * The last two fill a DrawList by hand, where Begin comes first, then the additions, then Finish,
 * before batches or indices are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/wake.h"
#include "support/test_world.h"

namespace Engine {
namespace {

struct BatchingTest : testing::Test, TestWorld {
  BatchingTest() {
    Lens.GetObject().SetPosition({0, 30, -30});
    Lens.GetObject().LookAt(Vec3(0));
  }

  const DrawList& Collect() { return World::Get<Renderer>().Collect(Lens); }

  MeshRenderer& AddDisc(Vec3 position, Color paint = Colors::White) {
    auto& disc = Spawn<MeshRenderer>(nullptr, Disc, Material::Lit(paint));
    disc.GetObject().SetPosition(position);
    return disc;
  }

  Camera& Lens = Spawn<Camera>();
  std::shared_ptr<Mesh> Disc = std::make_shared<Mesh>(MeshShapes::Disc(1));
};

TEST_F(BatchingTest, CharactersOfOneModelAreOneCallWhateverTheirPoseAndColour) {
  for (int i = 0; i < 12; ++i) {
    // Six of each model take turns, so the two batches are one for each; a turned head or a flash
    // must split neither.
    Object& pirate = SpawnModel(i % 2 ? "characters/pirate_scout" : "characters/boss");
    pirate.Find("Head")->Rotate({0, 10.0f * i, 0});
    pirate.Get<MeshRenderer>()->Flash = Colors::Red.WithAlpha(i / 12.0f);
  }
  EXPECT_EQ(Collect().Batches().size(), 2u);
}

TEST_F(BatchingTest, LeavesOutWhatIsHiddenMaskedDestroyedOrOutOfView) {
  // The first five discs each drop out for a reason of their own; the green paint tells that the
  // sixth is the one left.
  AddDisc({0, 0, 0}).SetActive(false);
  AddDisc({0, 0, 0}).SetEnabled(false);
  AddDisc({0, 0, 0}).GetObject().SetLayer(7);
  Destroy(AddDisc({0, 0, 0}).GetObject());
  AddDisc({0, 0, -900});
  AddDisc({0, 0, 0}, Colors::Green);
  RunFrames();
  Lens.CullingMask = MaskOf(DefaultLayer);

  const DrawList& list = Collect();
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].Count, 1);
  EXPECT_EQ(list.Parts()[0].Paint, Colors::Green);
}

TEST_F(BatchingTest, SomethingOutOfViewStillThrowsItsShadowIn) {
  // Fifty units towards the sun the disc is outside the picture, but its shadow falls into it. So
  // it keeps a batch, marked as not seen, until shadows are off.
  AddDisc(Lens.Surroundings.ToSun * 50.0f);
  ASSERT_EQ(Collect().Batches().size(), 1u);
  EXPECT_FALSE(Collect().Batches()[0].State.IsSeen);

  Lens.Surroundings.HasShadows = false;
  EXPECT_TRUE(Collect().Batches().empty());
}

TEST_F(BatchingTest, FadedThingsFollowTheSolidOnesFromBackToFront) {
  // Added as red, green, black and expected as black, green, red: solid first, then the farther of
  // the faded ones. The eye is at z = -30, so z = 5 is farther than z = -5.
  AddDisc({0, 0, -5}, Colors::Red).Tint.A = 0.25f;
  AddDisc({0, 0, 5}, Colors::Green).Tint.A = 0.25f;
  AddDisc({0, 0, 0}, Colors::Black);

  const DrawList& list = Collect();
  EXPECT_EQ(list.Parts()[0].Paint, Colors::Black);
  EXPECT_EQ(list.Parts()[1].Paint, Colors::Green.WithAlpha(0.25f));
  EXPECT_EQ(list.Parts()[2].Paint, Colors::Red.WithAlpha(0.25f));
}

TEST_F(BatchingTest, AWakeFollowsMovementButNotALeapAndFadesAtRest) {
  Object& ship = Spawn<Wake>().GetObject();
  const auto wakes = [&] { return Collect().Batches(DrawQueue::Wake).size(); };
  const auto sail = [&] {
    for (int frame = 0; frame < 60; ++frame) {
      ship.SetPosition(ship.Position() + Vec3(0, 0, 0.1f));
      RunFrames();
    }
  };

  sail();
  EXPECT_EQ(wakes(), 1u);
  RunSeconds(ship.Get<Wake>()->Lifetime + 1);
  EXPECT_EQ(wakes(), 0u);

  // Sailing again lays a new trail after the first has faded, so that the leap has something to
  // drop.
  sail();
  ship.SetPosition({0, 0, -300});
  RunFrames();
  EXPECT_EQ(wakes(), 0u);
}

// Equal batches go in the order that their meshes and pictures were made, not by where they lie in memory,
// so that what one covers of the other is the same in every build.
TEST_F(BatchingTest, TiesGoInTheOrderThatMeshesAndPicturesWereMade) {
  // Made in the opposite order to their addresses.
  std::array<std::optional<Mesh>, 2> meshes;
  meshes[1].emplace(MeshShapes::Disc(1));
  meshes[0].emplace(MeshShapes::Disc(1));
  std::array<std::optional<PixelTexture>, 2> pictures;
  pictures[1].emplace(Pixels(1, 1));
  pictures[0].emplace(Pixels(1, 1));

  DrawList list;
  list.Begin(View{}, Environment{});
  // Added as mesh 0, mesh 1 with picture 0, mesh 1 bare, mesh 1 with picture 1. By address or by
  // adding, mesh 0 would lead. By making, mesh 1 does: bare first, then with picture 1, then with
  // picture 0.
  for (int i = 0; i < 2; ++i) {
    const PartRecord part{.Glow = static_cast<float>(i)};
    list.AddMesh({.Shape = &*meshes[i]}, std::span(&part, 1), Vec3(0));
    list.AddMesh({.Shape = &*meshes[1], .Picture = &*pictures[i]}, std::span(&part, 1), Vec3(0));
  }
  list.Finish();

  ASSERT_EQ(list.Batches().size(), 4u);
  EXPECT_EQ(list.Batches()[0].State.Shape, &*meshes[1]);
  EXPECT_EQ(list.Batches()[0].State.Picture, nullptr);
  EXPECT_EQ(list.Batches()[1].State.Picture, &*pictures[1]);
  EXPECT_EQ(list.Batches()[2].State.Picture, &*pictures[0]);
  EXPECT_EQ(list.Batches()[3].State.Shape, &*meshes[0]);
}

// Transparent things go by their order, then from back to front, whichever side of the eye they are on, and
// then as they were added; the rest of a state only brings equal ones together.
TEST_F(BatchingTest, TheOrderOfDrawingGoesByQueueOrderDistanceStateAndAdding) {
  struct Effect {
    float Z;
    int Order;
  };
  // The view looks along +z from the origin.
  const std::array<Effect, 8> effects{
      {{5, 0}, {-5, 0}, {0, 0}, {1e6f, 0}, {3, -2}, {-3, 1}, {0, 0}, {-1e6f, -2}}};
  // Indices into effects. Order -2 gives 4 and 7, order 0 gives 3, 0, 2, 6, 1 by falling z, and
  // order 1 gives 5. Effects 2 and 6 tie at z = 0 and stay as added.
  const std::array<int, 8> drawn{4, 7, 3, 0, 2, 6, 1, 5};

  DrawList list;
  list.Begin(View{}, Environment{});
  for (size_t i = 0; i < effects.size(); ++i) {
    list.BeginEffect(nullptr, {0, 0, effects[i].Z}, effects[i].Order);
    list.AddQuad({.Radiance = static_cast<float>(i)});
  }
  const std::array<DrawState, 4> states{{{.Shape = Disc.get(), .IsTwoSided = false, .IsSeen = false},
                                         {.Shape = Disc.get(), .IsTwoSided = false, .CastsShadow = true},
                                         {.Shape = Disc.get(), .IsTwoSided = true, .IsSeen = false},
                                         {.Shape = Disc.get(), .IsTwoSided = false}}};
  const PartRecord part;
  for (const DrawState& state : states) list.AddMesh(state, std::span(&part, 1), Vec3(0));
  list.Finish();

  // Six indices make a quad, and Radiance holds the index its effect was added under, so the first
  // vertex of quad i tells which effect is drawn there.
  ASSERT_EQ(list.EffectIndices().size(), 6 * effects.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(list.EffectVertices()[list.EffectIndices()[6 * i]].Radiance, static_cast<float>(drawn[i])) << i;
  }
  ASSERT_EQ(list.Batches().size(), 5u);
  // The two-sided state leads, then the one set to cast a shadow, then seen before unseen. All
  // eight effects share the last batch.
  EXPECT_EQ(list.Batches()[0].State, states[2]);
  EXPECT_EQ(list.Batches()[1].State, states[1]);
  EXPECT_EQ(list.Batches()[2].State, states[3]);
  EXPECT_EQ(list.Batches()[3].State, states[0]);
  EXPECT_EQ(list.Batches()[4].State.Queue, DrawQueue::Transparent);
}

}  // namespace
}  // namespace Engine
