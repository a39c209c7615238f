#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int MostParticles = 500;
constexpr float FadeStart = 0.55f;       // Of a particle's life.
constexpr float StreakSeconds = 0.035f;  // How much of its flight a moving particle covers.
constexpr float MostLift = 0.15f;        // Of the way to the camera.
constexpr float LayerGap = 0.01f;        // Metres.

struct ParticleSeeds : System {
  uint64_t Next = 0;
};

// The systems of an effect, in the order of GetAllInChildren, walked in place: a ball's smoke is stopped and
// a hull's started in the moment of a hit, which should make nothing.
template <typename Visit>
void ForFamilyUnder(const Object& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const Object* child : object.Children()) {
    if (child->IsActive()) ForFamilyUnder(*child, visit);
  }
}

template <typename Visit>
void ForFamily(const ParticleSystem& head, const Visit& visit) {
  ForFamilyUnder(head.GetObject(), visit);
}

// The layers of one effect share a place; this has the later ones drawn over the earlier.
float LayerIndex(const Object& object) {
  const bool isLayer = object.Parent() && object.Parent()->Get<ParticleSystem>();
  return isLayer ? static_cast<float>(object.SiblingIndex() + 1) : 0;
}

}  // namespace

void ParticleSystem::Play() {
  ForFamily(*this, [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForFamily(*this, [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::SetEmitting(bool isEmitting) {
  ForFamily(*this, [isEmitting](ParticleSystem& system) { system._isEmitting = isEmitting; });
}

bool ParticleSystem::IsAlive() const { return IsAliveUnder(GetObject()); }

// The family walked in place: an effect that has stopped asks this every frame until its last layer is done.
bool ParticleSystem::IsAliveUnder(const Object& object) {
  for (const auto& component : object.Components()) {
    const auto* system = dynamic_cast<const ParticleSystem*>(component.get());
    if (system && (system->_isPlaying || !system->_particles.empty())) return true;
  }
  return std::any_of(object.Children().begin(), object.Children().end(),
                     [](const Object* child) { return child->IsActive() && IsAliveUnder(*child); });
}

float ParticleSystem::Duration() const {
  float longest = 0;
  ForFamily(*this, [&longest](const ParticleSystem& system) {
    const ParticleStyle& style = system.Style;
    longest = std::max(longest, (style.Loops ? 0 : style.Duration) + style.Lifetime.Max);
  });
  return longest;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (PlaysWhenShown) Restart();
}

void ParticleSystem::OnDisable() {
  _particles.clear();
  _isPlaying = false;
  Drawable::OnDisable();
}

void ParticleSystem::Restart() {
  _random.Seed(++World::Get<ParticleSeeds>().Next);
  _elapsed = 0;
  _isPlaying = true;
  _isBurstDue = true;
  _hasPlayed = true;
}

void ParticleSystem::LateUpdate() {
  const float delta = Time::Delta();
  Advance(delta);

  if (_isPlaying) {
    if (std::exchange(_isBurstDue, false)) {
      _lastPosition = GetObject().Position();
      if (_isEmitting) Emit(Style.Burst);
    }
    const float flowing = Style.Loops ? delta : std::min(delta, Style.Duration - _elapsed);
    if (_isEmitting) _owed += Style.Rate * flowing;
    Emit(static_cast<int>(_owed));
    _owed = glm::fract(_owed);
    _elapsed += delta;
    _isPlaying = Style.Loops || _elapsed < Style.Duration;
    _lastPosition = GetObject().Position();
  } else if (WhenDone != Done::Stays && _hasPlayed && _particles.empty() && !IsAlive()) {
    if (WhenDone == Done::Destroys) {
      Destroy(GetObject());
    } else {
      GetObject().SetActive(false);
    }
  }
}

void ParticleSystem::Advance(float seconds) {
  if (_particles.empty()) return;
  const float fall = Style.Gravity * GetObject().Scale().y * seconds;
  const float keptSpeed = std::exp(-Style.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity.y -= fall;
    particle.Velocity *= keptSpeed;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, MostParticles - ParticleCount());
  if (count > 0 && _particles.capacity() == 0) {
    // Room for as many as can be alive at once, so that the list is not grown by steps while it plays.
    const float alive = static_cast<float>(Style.Burst) + Style.Rate * Style.Lifetime.Max;
    _particles.reserve(std::clamp(static_cast<int>(std::ceil(alive)), count, MostParticles));
  }
  const Object& object = GetObject();
  for (int i = 1; i <= count; ++i) {
    const float scale = object.Scale().y;
    // Spread along the frame's movement, so that a fast emitter leaves a trail and not clumps.
    const Vec3 source =
        Lerp(_lastPosition, object.Position(), static_cast<float>(i) / static_cast<float>(count));
    _particles.push_back({.Position = source + _random.InsideUnitSphere() * Style.Radius * scale,
                          .Velocity = object.Rotation() * DrawDirection() * scale,
                          .Size = Draw(Style.Size) * scale,
                          .Lifetime = Draw(Style.Lifetime),
                          .Angle = Style.Spin > 0 ? Draw({0, 360}) : 0,
                          .Spin = Draw({-Style.Spin, Style.Spin})});
    _particles.back().Velocity *= Draw(Style.Speed);
  }
}

// Evenly over the cone.
Vec3 ParticleSystem::DrawDirection() {
  const float ahead = Draw({std::cos(Style.Spread * DegreesToRadians), 1});
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
  const float around = Draw({0, 2 * Pi});
  return Quat(Axis::Forward, Normalized(Style.Direction)) *
         Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

void ParticleSystem::Submit(DrawList& list) {
  if (_particles.empty()) return;
  const View& view = list.GetView();
  list.BeginEffect(nullptr, GetObject().Position() - view.Forward * LayerGap * LayerIndex(GetObject()));
  for (const Particle& particle : _particles) {
    const float life = particle.Age / particle.Lifetime;
    const float left = 1 - glm::smoothstep(FadeStart, 1.0f, life);
    const float growth = 1 - std::pow(1 - life, 3.0f);
    const float half =
        particle.Size / 2 * Lerp(Style.StartScale, Style.EndScale, growth) * (Style.ShrinksAway ? left : 1);
    Color tint = Lerp(Style.StartColor, Style.EndColor, life);
    if (!Style.ShrinksAway) tint.A *= left;

    Vec2 turn(std::cos(particle.Angle * DegreesToRadians), std::sin(particle.Angle * DegreesToRadians));
    float stretch = 0;
    if (Style.Faces == ParticleStyle::Facing::Motion) {
      const Vec2 onScreen(glm::dot(particle.Velocity, view.Right), glm::dot(particle.Velocity, view.Up));
      stretch = glm::length(onScreen) * StreakSeconds * left;
      if (stretch > 0) turn = glm::normalize(onScreen);
    }

    const bool isFlat = Style.Faces == ParticleStyle::Facing::Up;
    const Vec3 right = isFlat ? Axis::Right : view.Right;
    const Vec3 up = isFlat ? Axis::Forward : view.Up;
    // Brought forward by its own size, a puff does not cut into the hull or the ground that it came from.
    const float mostLift = isFlat ? 0 : MostLift * glm::distance(particle.Position, view.Position);
    const Vec3 centre = MoveTowards(particle.Position, view.Position, std::min(particle.Size, mostLift));
    const auto corners = CornersAround(centre, (right * turn.x + up * turn.y) * (half + stretch),
                                       (up * turn.x - right * turn.y) * half);
    list.AddQuad({corners, tint, Style.Shape, Style.Radiance});
  }
}

}  // namespace Engine
