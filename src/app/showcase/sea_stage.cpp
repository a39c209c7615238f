/*
 * Builds a sea view that runs by itself: water with a drawn chart, three islands, a ship and a
 * camera that follows it. DrawChart computes the street texture once, Cruise works out the ship's
 * pose from the clock in each Update, and the virtual camera both follows the ship and looks at
 * it.
 */
#include "app/showcase/sea_stage.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/model_instance.h"
#include "engine/render/texture.h"
#include "engine/render/wake.h"
#include "engine/render/water.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float ShipScale = 5;
constexpr float ChartReach = 640;  // Metres from the origin.
constexpr int ChartPixels = 512;

// Sails a circle through the origin, rolling as it goes.
class Cruise : public Component {
  static constexpr float Radius = 110;
  // One lap takes 36 seconds. The negative sign makes the ship's own forward point along its path;
  // a positive rate would have it sail stern first.
  static constexpr float DegreesPerSecond = -10;
  static constexpr float StartHeading = 95;
  static constexpr float RollDegrees = 3;

  void Update() override {
    const auto now = static_cast<float>(Time::Now());
    const float heading = StartHeading + DegreesPerSecond * now;
    // The circle's centre lies 110 along Forward and 55 against Right, so the path comes within
    // about 13 metres of the origin. Nothing is accumulated, so the frame rate cannot make the
    // ship drift.
    GetObject().SetPosition((Euler(0, heading, 0) * Axis::Right + Axis::Forward) * Radius -
                            Axis::Right * Radius / 2.0f);
    GetObject().SetRotation(Euler(0, heading, RollDegrees * std::sin(now)));
  }
};

// Each street is an endless straight line, given by a point on it, a normal of about unit length
// and half its width. The deepest street wins at each pixel, so crossings merge without a seam.
// Depth over pixel size gives a soft edge: at 2.5 metres per pixel, 1.25 metres inside stores 127.
SeaChart DrawChart() {
  const struct {
    Vec2 Through;
    Vec2 Normal;
    float HalfWidth;
  } streets[] = {{{0, 90}, {0.42f, 0.91f}, 9},    {{-50, 0}, {0.99f, 0.12f}, 5}, {{55, 0}, {1, 0.05f}, 3.5f},
                 {{0, 150}, {-0.6f, 0.8f}, 3.5f}, {{0, -75}, {-0.2f, 0.98f}, 5}, {{0, 330}, {0.1f, 1}, 5}};
  constexpr float MetresPerPixel = 2 * ChartReach / ChartPixels;

  Pixels chart(ChartPixels, ChartPixels, Pixels::Grey);
  for (int y = 0; y < ChartPixels; ++y) {
    for (int x = 0; x < ChartPixels; ++x) {
      // Rows run downwards while the chart's second axis runs up: y = 0 gives 640 and y = 511
      // gives -637.5.
      const Vec2 place = Vec2(x, ChartPixels - y) * MetresPerPixel - ChartReach;
      float inside = 0;
      for (const auto& street : streets) {
        inside =
            std::max(inside, street.HalfWidth - std::abs(glm::dot(place - street.Through, street.Normal)));
      }
      *chart.At(x, y) = static_cast<uint8_t>(255 * Clamp01(inside / MetresPerPixel));
    }
  }
  return {std::make_shared<PixelTexture>(std::move(chart), Sampling{.Mipmaps = true}), Vec2(-ChartReach),
          Vec2(ChartReach)};
}

}  // namespace

void BuildSeaStage() {
  Spawn<Water>().Chart = DrawChart();

  const struct {
    const char* Address;
    Vec3 Position;
  } islands[] = {{"islands/palm", {-32, 0, 150}},
                 {"islands/lighthouse", {70, 0, 290}},
                 {"islands/village", {45, 0, -92}}};
  for (const auto& island : islands)
    SpawnModel(island.Address).Add<Animator>().GetObject().SetPosition(island.Position);

  Object& ship = SpawnModel("ships/sloop");
  ship.SetLocalScale(ShipScale);
  ship.Add<Animator>();
  ship.Add<Wake>();
  ship.Add<Cruise>();

  Spawn<Camera>().GetObject().Add<CameraBrain>();
  auto& view = Spawn<VirtualCamera>();
  view.FieldOfView = 45;
  view.Follow = ship;
  view.FollowOffset = {0, 300, -330};
  view.LookAt = ship;
  view.LookAtOffset = {0, 0, 20};
}

}  // namespace Brinehold
