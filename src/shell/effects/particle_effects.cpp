/*
 * Describes each effect as a few layered particle styles, builds it onto an object and keeps
 * finished ones for reuse. Small functions return base styles, which the effects copy and adjust
 * before Build turns them into systems, the head on the object itself and the layers on its
 * children. PlayAt shows a hidden object of the same builder again or makes a new one, and Stock
 * fills the same pool beforehand. Whether the object is active is the only mark of an effect in
 * use, so hiding a pooled object hands it back.
 */
#include "shell/effects/particle_effects.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace Brinehold::ParticleEffects {
namespace {

using namespace Engine;
using Facing = ParticleStyle::Facing;

constexpr Color Foam = Color::Hex(0xF5FDFF);
constexpr Color PaleWater = Color::Hex(0xB4EEF2);
constexpr Color Flame = Color::Hex(0xFFE36B);
constexpr Color Blaze = Color::Hex(0xFFA53D);  // Yellow light would turn the sea green.
constexpr Color Ember = Color::Hex(0xF0622E);
constexpr Color Soot = Color::Hex(0x57504E);
constexpr Color Ash = Color::Hex(0xB9B6B8);
constexpr Color Splinter = Color::Hex(0x8A5632);
constexpr Color Mending = Color::Hex(0x8BF07A);

// The first style heads the effect; later ones are drawn over it.
ParticleSystem& Build(Object& object, const ParticleStyle& head,
                      std::initializer_list<ParticleStyle> layers = {}) {
  auto& system = object.Add<ParticleSystem>(head);
  // Children of the effect's object, so they move, scale and hide with it. Only the head is
  // returned, and Pool sets the hiding on that one alone; in each effect with layers the head's
  // particles may live the longest.
  for (const ParticleStyle& layer : layers) Spawn<ParticleSystem>(&object, layer);
  return system;
}

ParticleStyle Flash(Color color, float size) {
  return {.Burst = 1,
          .Lifetime = {0.22f},
          .Size = {size},
          .StartScale = 0.5f,
          .StartColor = color,
          .Radiance = 0.4f};
}

// With no puffs there is no burst, as Smoke and SmokeTrail want: theirs come from the rate that
// Flowing sets.
ParticleStyle Cloud(int puffs, Color from, Color to) {
  return {.Shape = EffectShape::Puff,
          .Burst = puffs,
          .Radius = 0.2f,
          .Speed = {2, 5.5f},
          .Gravity = -1.5f,
          .Drag = 5,
          .Spin = 60,
          .Lifetime = {0.55f, 0.95f},
          .Size = {0.6f, 1},
          .StartScale = 0.3f,
          .ShrinksAway = true,
          .StartColor = from,
          .EndColor = to};
}

// Sets neither a burst nor a rate. Callers choose one by wrapping it in Bursting or Flowing.
ParticleStyle Droplets() {
  return {.Shape = EffectShape::Disc,
          .Faces = Facing::Motion,
          .Spread = 32,
          .Radius = 0.2f,
          .Speed = {2.5f, 5.5f},
          .Gravity = 12,
          .Lifetime = {0.55f, 0.9f},
          .Size = {0.08f, 0.2f},
          .ShrinksAway = true,
          .StartColor = Foam,
          .EndColor = PaleWater};
}

ParticleStyle Ripple() {
  return {.Shape = EffectShape::Ring,
          .Faces = Facing::Up,
          .Burst = 1,
          .Lifetime = {1.1f},
          .Size = {2.6f},
          .StartScale = 0.2f,
          .StartColor = Foam.WithAlpha(0.9f),
          .EndColor = Foam.WithAlpha(0.2f)};
}

ParticleStyle Stars(Color color) {
  return {.Shape = EffectShape::Star,
          .Radius = 0.2f,
          .Speed = {2, 5},
          .Gravity = -1,
          .Drag = 4,
          .Lifetime = {0.5f, 1},
          .Size = {0.3f, 0.6f},
          .ShrinksAway = true,
          .StartColor = Colors::White,
          .EndColor = color};
}

ParticleStyle Bursting(ParticleStyle style, int count) {
  style.Burst = count;
  return style;
}

// Leaves the burst as it was, so Ripples keeps the single ring of Ripple besides its steady flow.
ParticleStyle Flowing(ParticleStyle style, float rate) {
  style.Rate = rate;
  style.Loops = true;
  return style;
}

// The effects that PlayAt has made, each hidden once it is done until it is wanted again: a volley that lands
// then makes and destroys no objects in the moment that it strikes.
struct EffectPool : System {
  // A builder has one entry for each object made with it. The reference turns empty when its
  // system is destroyed, and PlayAt then drops the entry.
  std::vector<std::pair<Builder, Ref<ParticleSystem>>> Effects;
};

// Builds the effect onto the object, to hide itself when it is done, and keeps it for PlayAt.
ParticleSystem& Pool(Builder effect, Object& object) {
  ParticleSystem& system = effect(object);
  // A looping effect does not finish by itself, so its entry stays in use until something stops or
  // hides it.
  system.WhenDone = ParticleSystem::Done::Hides;
  World::Get<EffectPool>().Effects.emplace_back(effect, system);
  return system;
}

void Place(Object& object, Vec3 position, float scale) {
  object.SetPosition(position);
  // PlayAt returns the system, so its caller may have turned the object since; a reused one must
  // start as straight as a new one.
  object.SetRotation(NoRotation);
  object.SetLocalScale(scale);
}

}  // namespace

ParticleSystem& WaterSplash(Object& object) {
  const ParticleStyle plume{.Shape = EffectShape::Puff,
                            .Burst = 12,
                            .Spread = 14,
                            .Radius = 0.15f,
                            .Speed = {1, 5},
                            .Gravity = 11,
                            .Spin = 90,
                            .Lifetime = {0.55f, 0.8f},
                            .Size = {0.4f, 0.7f},
                            .StartScale = 0.5f,
                            .ShrinksAway = true,
                            .StartColor = Foam,
                            .EndColor = PaleWater};
  // The ring lies at the back, with the plume and then the droplets drawn over it.
  return Build(object, Ripple(), {plume, Bursting(Droplets(), 22)});
}

ParticleSystem& WhitePuff(Object& object) { return Build(object, Cloud(18, Colors::White, Colors::White)); }

ParticleSystem& Explosion(Object& object) {
  ParticleStyle smoke = Cloud(12, Soot, Ash);
  smoke.Lifetime = {0.9f, 1.5f};
  smoke.Gravity = -4;
  // Burns out within 0.55 seconds, while the smoke behind it lasts for up to 1.5.
  ParticleStyle fire = Cloud(10, Flame, Ember);
  fire.Lifetime = {0.3f, 0.55f};
  const ParticleStyle splinters{.Shape = EffectShape::Square,
                                .Burst = 12,
                                .Spread = 70,
                                .Speed = {3, 6},
                                .Gravity = 11,
                                .Spin = 600,
                                .Lifetime = {0.6f, 1},
                                .Size = {0.07f, 0.16f},
                                .ShrinksAway = true,
                                .StartColor = Splinter};
  return Build(object, smoke, {splinters, fire, Flash(Blaze, 4)});
}

ParticleSystem& MuzzleFlash(Object& object) {
  ParticleStyle smoke = Cloud(8, Colors::White, Ash);
  smoke.Direction = Axis::Forward;
  smoke.Spread = 22;
  smoke.Speed = {2, 8};
  // Copied only after the direction, spread and speed are set, so that fire and smoke leave the
  // muzzle together. The changes below touch the fire alone.
  ParticleStyle fire = smoke;
  fire.Lifetime = {0.12f, 0.22f};
  fire.StartColor = Flame;
  fire.EndColor = Ember;
  return Build(object, smoke, {fire, Flash(Blaze, 2.5f)});
}

ParticleSystem& Sparkles(Object& object) {
  return Build(object, Bursting(Stars(Flame), 16), {Flash(Blaze, 2.5f)});
}

ParticleSystem& Repair(Object& object) {
  ParticleStyle stars = Stars(Mending);
  // 36 a second for 0.6 seconds makes about 21 stars, spread over time where Sparkles throws its
  // 16 at once.
  stars.Rate = 36;
  stars.Duration = 0.6f;
  stars.Radius = 1;
  stars.Spread = 10;
  stars.StartColor = Mending;
  return Build(object, stars, {Flash(Mending, 3.5f)});
}

ParticleSystem& Smoke(Object& object) {
  ParticleStyle smoke = Cloud(0, Soot, Ash);
  smoke.Spread = 20;
  smoke.Speed = {1, 1.6f};
  smoke.Drag = 1;
  smoke.Lifetime = {1.2f, 1.8f};
  // At 9 a second and a life of 1.5 seconds on average, some 13 puffs are in the air at once.
  return Build(object, Flowing(smoke, 9));
}

ParticleSystem& SmokeTrail(Object& object) {
  ParticleStyle smoke = Cloud(0, Colors::White, Ash.WithAlpha(0.4f));
  smoke.Speed = {0, 1};
  smoke.Lifetime = {0.35f, 0.55f};
  smoke.StartScale = 0.7f;
  return Build(object, Flowing(smoke, 60));
}

ParticleSystem& Spray(Object& object) { return Build(object, Flowing(Droplets(), 90)); }

ParticleSystem& Ripples(Object& object) {
  ParticleStyle rings = Ripple();
  rings.Lifetime = {2.2f};
  // A ring lives for 2.2 seconds and a new one comes about every 1.1, so around two show at a
  // time.
  return Build(object, Flowing(rings, 0.9f));
}

ParticleSystem& PlayAt(Builder effect, Vec3 position, float scale) {
  auto& pool = World::Get<EffectPool>().Effects;
  // Must come before the search, which follows every reference it meets.
  std::erase_if(pool, [](const auto& entry) { return !entry.second; });
  for (const auto& [builder, system] : pool) {
    Object& object = system->GetObject();
    // Builders are compared by address, so only an object built by the very same function is
    // reused. An active one is still playing.
    if (builder != effect || object.IsActive()) continue;
    // Placed before it is shown, since showing it starts the particles.
    Place(object, position, scale);
    object.SetActive(true);
    return *system;
  }

  // None was free. The new object is active from the start, so it is placed before the effect is
  // built onto it. Pool adds to the list searched above, which is why this waits until the loop is
  // over.
  Object& object = Object::Create("Effect");
  Place(object, position, scale);
  return Pool(effect, object);
}

// Adds to what the pool holds already; a count of zero or less adds nothing. With 8 in stock, a
// volley of 10 at once shows those 8 and builds 2 more, which then stay in the pool.
void Stock(Builder effect, int count) {
  for (int i = 0; i < count; ++i) {
    // Hidden before it is built, so that it starts to play only when PlayAt shows it.
    Object& object = Object::Create("Effect");
    object.SetActive(false);
    Pool(effect, object);
  }
}

}  // namespace Brinehold::ParticleEffects
