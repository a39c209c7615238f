// What a test in the browser can ask about the screen, since the page holds nothing but a canvas.
// With ?inspect these are members of window.brinehold. Targets are written as in a script.

#include <emscripten/bind.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "exploration/player/player_controller.h"
#include "hosts/targets/arguments.h"
#include "hosts/targets/sight.h"
#include "hosts/web/page.h"

namespace Brinehold::Drive {
namespace {

bool IsThere(const std::string& target) { return Sight::IsThere(Arguments{target}.TakeTarget()); }

// {x, y} in shares of the canvas from its top left, or null.
JsValue TouchPoint(const std::string& target) {
  const auto point = Sight::TouchPoint(Arguments{target}.TakeTarget());
  if (!point) return JsValue::null();
  const Engine::Vec2 share = *point / Engine::Ui::ScreenSize();
  JsValue result = JsValue::object();
  result.set("x", share.x);
  result.set("y", 1 - share.y);
  return result;
}

// {latitude, longitude} in degrees, or null off the map.
JsValue ShipLocation() {
  const auto ship = Engine::FindFirst<PlayerController>();
  if (!ship) return JsValue::null();
  const Coordinate place = ship->ShipLocation();
  JsValue result = JsValue::object();
  result.set("latitude", place.latitude);
  result.set("longitude", place.longitude);
  return result;
}

int SceneIndex() { return Engine::World::Get<Engine::Scenes>().ActiveIndex(); }

int FrameCount() { return static_cast<int>(Engine::Time::FrameCount()); }

}  // namespace

EMSCRIPTEN_BINDINGS(Inspection) {
  emscripten::function("describeScreen", &Sight::DescribeScreen);
  emscripten::function("isThere", &IsThere);
  emscripten::function("touchPoint", &TouchPoint);
  emscripten::function("shipLocation", &ShipLocation);
  emscripten::function("sceneIndex", &SceneIndex);
  emscripten::function("frameCount", &FrameCount);
}

}  // namespace Brinehold::Drive
