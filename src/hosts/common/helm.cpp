/*
 * Turns held keys and the stick into a walk of the simulated location. Steer updates the held
 * keys, adds both velocities, turns the sum by the heading and moves its own place, which it then
 * reports.
 */
#include "hosts/common/helm.h"

#include "engine/scene/time.h"

namespace Brinehold {
namespace {

// Far faster than a walk: at a keyboard the next island should be half a minute away.
constexpr float CruisingMetersPerSecond = 30;
constexpr float HurryingMetersPerSecond = 120;
constexpr float FullStickMetersPerSecond = 55;

}  // namespace

Helm::Helm(Engine::SimulatedLocation& location, GeoPoint start) : _location(location), _place(start) {
  _location.MoveTo(start.Latitude, start.Longitude);
}

void Helm::Steer(const Engine::InputQueue& events, float seconds, bool isTyping) {
  // Keys are followed even while typing, so one released in a text field does not stay held.
  for (const auto& event : events) {
    if (event.Type == Engine::InputEvent::Kind::KeyDown) _held.insert(event.Text);
    if (event.Type == Engine::InputEvent::Kind::KeyUp) _held.erase(event.Text);
  }
  const Engine::Vec2 velocity = VelocityOfKeys() + _stick * FullStickMetersPerSecond;
  if (isTyping || velocity == Engine::Vec2{0}) return;

  // The frame time is capped, so a long stall does not become a leap. After the turn, x is east
  // and z is north.
  const Engine::Vec3 step = Engine::Euler(0, _ahead, 0) * Engine::Vec3{velocity.x, 0, velocity.y} *
                            std::min(seconds, Engine::Time::LongestFrame);
  _place = _place.Moved(step.x, step.z);
  _location.MoveTo(_place.Latitude, _place.Longitude);
}

Engine::Vec2 Helm::VelocityOfKeys() const {
  // Opposite keys cancel out, and holding both "right" and "d" counts once.
  const Engine::Vec2 course{IsHeld("right", "d") - IsHeld("left", "a"),
                            IsHeld("up", "w") - IsHeld("down", "s")};
  const float speed = IsHeld("left shift", "right shift") ? HurryingMetersPerSecond : CruisingMetersPerSecond;
  // Normalizing keeps diagonals from being faster: cruising north-east gives about 21 meters per
  // second each way, 30 in all.
  return Engine::Normalized(course) * speed;
}

bool Helm::IsHeld(const char* key, const char* otherKey) const {
  return _held.contains(key) || _held.contains(otherKey);
}

}  // namespace Brinehold
