#include "hosts/common/helm.h"

#include "engine/core/math.h"
#include "engine/scene/time.h"

namespace Brinehold {
namespace {

// Far faster than a walk: at a keyboard the next island should be half a minute away.
constexpr float CruisingMetersPerSecond = 30;
constexpr float HurryingMetersPerSecond = 120;

}  // namespace

Helm::Helm(Engine::SimulatedLocation& location, GeoPoint start) : _location(location), _place(start) {
  _location.MoveTo(start.Latitude, start.Longitude);
}

void Helm::Steer(const Engine::InputQueue& events, float seconds, bool isTyping) {
  for (const auto& event : events) {
    if (event.Type == Engine::InputEvent::Kind::KeyDown) _held.insert(event.Text);
    if (event.Type == Engine::InputEvent::Kind::KeyUp) _held.erase(event.Text);
  }
  const Engine::Vec2 course{IsHeld("right", "d") - IsHeld("left", "a"),
                            IsHeld("up", "w") - IsHeld("down", "s")};
  if (isTyping || course == Engine::Vec2{0}) return;

  const float speed = IsHeld("left shift", "right shift") ? HurryingMetersPerSecond : CruisingMetersPerSecond;
  const Engine::Vec2 step =
      Engine::Normalized(course) * speed * std::min(seconds, Engine::Time::LongestFrame);
  _place = _place.Moved(step.x, step.y);
  _location.MoveTo(_place.Latitude, _place.Longitude);
}

bool Helm::IsHeld(const char* key, const char* otherKey) const {
  return _held.contains(key) || _held.contains(otherKey);
}

}  // namespace Brinehold
