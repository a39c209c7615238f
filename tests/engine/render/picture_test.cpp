/*
 * Draws small scenes in an offscreen OpenGL context and compares single pixels with the colours
 * expected at places in the world. Most tests set a scene, call Capture and look places up through
 * ColorAt, which goes by the fixture's camera. Several capture again after a change, to see what
 * is sent anew, kept or rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/model_instance.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shore.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/water.h"
#include "hosts/headless/offscreen_context.h"
#include "support/test_world.h"

namespace Engine {
namespace {

constexpr int Side = 128;

// Looks straight down on a square of 64 metres, north at the top.
struct PictureTest : testing::Test, TestWorld {
  PictureTest() {
    Screen.PortraitWidth = Screen.PortraitHeight = Side;
    Lens.OrthographicSize = 32;
    Lens.GetObject().SetPosition({0, 50, 0});
    Lens.GetObject().SetRotation(Euler(90, 0, 0));
  }

  static Pixels Capture() { return World::Get<Renderer>().Capture(); }

  // Viewport points count from the bottom left but picture rows from the top, hence the flip. At 2
  // pixels to the metre, (20, 0, 20) is 0.8125 of the way across and up: column 104, row 23. The
  // place must lie inside the view.
  PackedColor ColorAt(const Pixels& picture, Vec3 place) const {
    const Vec3 point = Lens.WorldToViewport(place) * static_cast<float>(Side);
    const uint8_t* pixel = picture.At(static_cast<int>(point.x), Side - 1 - static_cast<int>(point.y));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  static void AddDisc(Vec3 position, float radius, const std::shared_ptr<Material>& material) {
    Spawn<MeshRenderer>(nullptr, std::make_shared<Mesh>(MeshShapes::Disc(radius)), material)
        .GetObject()
        .SetPosition(position);
  }

  // Optional, so that a test can end the context and start another while the world lives on.
  std::optional<Brinehold::OffscreenContext> Context{std::in_place};
  Camera& Lens = Spawn<Camera>();
};

TEST_F(PictureTest, ThingsAppearWhereTheCameraSaysAndSurviveAPng) {
  Lens.Background = Colors::Clear;
  const auto frontOnly = Material::Mark(Colors::Red);
  // With one side, the disc shows if its front faces up and vanishes if the winding is reversed.
  // The two empty places below would betray a picture mirrored along x or z.
  frontOnly->IsTwoSided = false;
  AddDisc({20, 0, 20}, 5, frontOnly);

  const Pixels picture = DecodePicture(EncodePng(Capture())).value();
  EXPECT_EQ(ColorAt(picture, {20, 0, 20}), Pack(Colors::Red));
  EXPECT_EQ(ColorAt(picture, {20, 0, -20}), Pack(Colors::Clear));
  EXPECT_EQ(ColorAt(picture, {-20, 0, 20}), Pack(Colors::Clear));
}

TEST_F(PictureTest, TheSeaShowsShadowsShoresAndTheChartInTheirPlaces) {
  auto& water = Spawn<Water>();
  const Pixels open = Capture();

  // The sun stands 45 degrees up towards +x, so the disc, 15 metres up, throws its shadow 15
  // metres towards -x, from -5 to -20.
  Lens.Surroundings.ToSun = {1, 1, 0};
  AddDisc({-5, 15, -20}, 4, Material::Lit(Colors::White));
  Spawn<Shore>(nullptr, 5.0f).GetObject().SetPosition({20, 0, -20});
  Pixels northWest(8, 8, Pixels::Grey);
  // A cell of the chart spans 8 metres, so this block of 3 by 3 covers x from -32 to -8 and z from
  // 32 to 8, with (-20, 20) in its middle.
  for (int row = 0; row < 3; ++row) std::fill_n(northWest.At(0, row), 3, 255);
  water.Chart = {std::make_shared<PixelTexture>(northWest), Vec2(-32, 32), Vec2(64, 0), 1};
  const Pixels marked = Capture();

  const auto greenGain = [&](Vec3 place) { return ColorAt(marked, place)[1] - ColorAt(open, place)[1]; };
  EXPECT_LT(greenGain({-20, 0, -20}), -20);
  EXPECT_GT(greenGain({25, 0, -20}), 40);
  EXPECT_GT(greenGain({-20, 0, 20}), 40);
  // No frames are run between the two captures, so untouched sea has to match exactly.
  EXPECT_EQ(greenGain({20, 0, 20}), 0);
}

TEST_F(PictureTest, AChangedTextureIsSentAgain) {
  const auto texture = std::make_shared<PixelTexture>(Pixels(2, 2));
  auto& sprite = Spawn<SpriteRenderer>();
  sprite.Picture = texture;
  sprite.Size = Vec2(64);
  Lens.Background = Colors::Black;
  // Draws with the blank texture first, so that the later write has to be noticed.
  Capture();

  Pixels white(2, 2);
  white.Bytes.assign(white.Bytes.size(), 255);
  // The block hangs over the edge: of its four pixels only the one for column 0, row 1 falls
  // inside, which is the south-west quarter of the view.
  texture->Write(-1, 1, white);
  const Pixels picture = Capture();
  EXPECT_EQ(ColorAt(picture, {-25, 0, -25}), Pack(Colors::White));
  EXPECT_EQ(ColorAt(picture, {-25, 0, 25}), Pack(Colors::Black));
  EXPECT_EQ(ColorAt(picture, {25, 0, -25}), Pack(Colors::Black));
}

TEST_F(PictureTest, ATargetTextureIsFilledAgainAfterItsRelease) {
  auto& preview = Spawn<Camera>();
  preview.TargetTexture = std::make_shared<RenderTexture>(Side, Side);
  preview.Background = Colors::Green;
  Capture();
  preview.TargetTexture->Release();
  EXPECT_EQ(ColorAt(preview.TargetTexture->Read(), Vec3(0)), Pack(Colors::Clear));
  Capture();
  EXPECT_EQ(ColorAt(preview.TargetTexture->Read(), Vec3(0)), Pack(Colors::Green));
}

// Meshes share their storage: one that goes makes room for the next, and one too large for what is left makes
// the storage grow, keeping the others where they were, so that none of them is sent again.
TEST_F(PictureTest, MeshesKeepTheirShapesAsOthersComeAndGoAndTheStorageGrows) {
  Lens.Background = Colors::Clear;
  AddDisc({20, 0, 20}, 5, Material::Mark(Colors::Red));
  Object& gone = Spawn<MeshRenderer>(nullptr, std::make_shared<Mesh>(MeshShapes::Ring(3, 6)),
                                     Material::Mark(Colors::Black))
                     .GetObject();
  gone.SetPosition({20, 0, -20});
  Capture();
  Destroy(gone);
  RunFrames();
  AddDisc({-20, 0, 20}, 5, Material::Mark(Colors::Green));
  Pixels picture = Capture();
  EXPECT_EQ(ColorAt(picture, {20, 0, 20}), Pack(Colors::Red));
  EXPECT_EQ(ColorAt(picture, {-20, 0, 20}), Pack(Colors::Green));
  // This lies 4.5 metres from the ring's centre, within its band from 3 to 6, so a ring still
  // drawn would show here.
  EXPECT_EQ(ColorAt(picture, {24.5f, 0, -20}), Pack(Colors::Clear));

  // A square of 512 by 512 vertices, far more than a scene's models have together.
  constexpr int Across = 512;
  Geometry square;
  for (int row = 0; row < Across; ++row) {
    for (int column = 0; column < Across; ++column) {
      // Spreads the grid over -5 to 5 metres, with row 0 at the north.
      square.Add({.Position = Vec3(column, 0, -row) * (10.0f / (Across - 1)) - Vec3(5, 0, -5)});
      // A cell is added at its last corner, when the other three are already in place.
      if (row > 0 && column > 0) {
        const auto corner = static_cast<uint32_t>(row * Across + column);
        square.AddQuad(corner - Across - 1, corner - 1, corner, corner - Across);
      }
    }
  }
  // Taken straight from the pool, so that Holds can tell whether its place outlives the growth. No
  // renderer stands behind it, so the test gives it back itself.
  const MeshPool::Place kept = MeshPool::Shared().Add(MeshShapes::Disc(1));
  Spawn<MeshRenderer>(nullptr, std::make_shared<Mesh>(std::move(square)), Material::Mark(Colors::White))
      .GetObject()
      .SetPosition({-20, 0, -20});
  picture = Capture();
  EXPECT_TRUE(MeshPool::Shared().Holds(kept));
  MeshPool::Shared().Remove(kept);
  EXPECT_EQ(ColorAt(picture, {-20, 0, -20}), Pack(Colors::White));
  EXPECT_EQ(ColorAt(picture, {-23, 0, -17}), Pack(Colors::White));
  EXPECT_EQ(ColorAt(picture, {20, 0, 20}), Pack(Colors::Red));
  EXPECT_EQ(ColorAt(picture, {-20, 0, 20}), Pack(Colors::Green));
}

TEST_F(PictureTest, WithoutAContextItSaysSoOnceAndWithANewOneAllComesBack) {
  Spawn<Water>();
  SpawnModel("ships/sloop");
  const Pixels before = Capture();

  Context.reset();
  // OpenGL objects go with their context, so the renderer is told before it draws again.
  World::Get<Renderer>().ContextLost();
  World::Get<Renderer>().Draw();
  EXPECT_TRUE(Capture().IsEmpty());
  // Draw and Capture both went without a context, yet one line is logged for the two.
  EXPECT_EQ(Logged.Take("no OpenGL"), 1);

  Context.emplace();
  EXPECT_TRUE(Capture().Bytes == before.Bytes);
}

TEST_F(PictureTest, BadShadersAndPicturesAreNamedOnceAndTheRestIsDrawn) {
  Bundle.Patches["shaders/water.frag"] = "this is no shader";
  Bundle.Patches["shaders/sky.vert"] = std::nullopt;
  Bundle.Patches["pictures/torn.png"] = "\x89PNG and no more";
  Spawn<Water>();
  AddDisc({0, 1, 0}, 5, Material::Mark(Colors::Red));

  // Captured once here and once more below, so that a bad shader reported for each picture would
  // be counted twice.
  Capture();
  EXPECT_EQ(ColorAt(Capture(), Vec3(0)), Pack(Colors::Red));
  EXPECT_FALSE(Texture::Load("pictures/torn.png"));
  for (const char* name : {"water.frag", "sky.vert", "torn.png"}) EXPECT_EQ(Logged.Take(name), 1) << name;
}

}  // namespace
}  // namespace Engine
