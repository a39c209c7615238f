/*
 * Throws small pictures outwards and moves, spins and scales them by hand each frame, in unscaled
 * time. Burst fills spare particles with new values, and Flow only stores a style and a rate, from
 * which Update works out how many to burst. A picture that is not active marks its particle as
 * spare, so the list grows only when all are in flight.
 */
#include "shell/effects/sparkles.h"

#include "engine/scene/world.h"
#include "engine/ui/builder.h"

namespace Brinehold {
namespace {

using Engine::Vec2;

constexpr float FastestSpin = 160;  // Degrees a second.

// Shares of a particle's life.
constexpr float GrowingShare = 0.12f;
constexpr float ShrinkingShare = 0.4f;

}  // namespace

// Differently for each, so that neighbours do not twinkle in step.
void Sparkles::Assemble() {
  _random.Seed(Engine::Time::FrameCount() + Engine::World::Current().ObjectCount());
}

void Sparkles::Burst(const Style& style, int count) {
  for (int thrown = 0; thrown < count; ++thrown) {
    const float angle = _random.Range(-style.Spread, style.Spread) * Engine::DegreesToRadians;
    // The angle is measured from straight up, hence sine for x: 0 degrees gives (0, 1) and 90
    // gives (1, 0).
    const Vec2 direction{std::sin(angle), std::cos(angle)};

    Particle& particle = SpareParticle();
    // Keeps the picture and resets all else, the age included.
    particle = {.Picture = particle.Picture,
                .Velocity = direction * UpTo(style.Speed),
                .Spin = _random.Range(-FastestSpin, FastestSpin),
                .Gravity = style.Gravity,
                .Drag = style.Drag,
                .Lifetime = UpTo(style.Lifetime)};

    Ui::Image& picture = *particle.Picture;
    picture.SetSprite(style.Picture);
    picture.SetColor(style.Tint);
    picture.GetRect().SetSize(Vec2{UpTo(style.Size)});
    picture.GetRect().SetAnchoredPosition(direction * UpTo(style.Radius));
    picture.GetObject().SetLocalScale(0);
    // Marks the particle as taken, so the next round of the loop finds another.
    picture.SetActive(true);
  }
}

void Sparkles::Flow(const Style& style, float rate) {
  _flow = style;
  _rate = rate;
}

void Sparkles::Update() {
  const float seconds = Engine::Time::UnscaledDelta();
  // At 30 a second and 60 frames a second each frame owes 0.5, so one is thrown every second
  // frame.
  _owed += _rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Burst(_flow, due);

  for (Particle& particle : _particles) {
    if (!particle.Picture->IsActive()) continue;
    particle.Age += seconds;
    particle.Velocity.y -= particle.Gravity * seconds;
    // The exponential gives the same loss at any frame rate: a drag of 2 leaves about 13.5% of the
    // speed after a second.
    particle.Velocity *= std::exp(-particle.Drag * seconds);

    Ui::Rect& rect = particle.Picture->GetRect();
    const float life = particle.Age / particle.Lifetime;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + particle.Velocity * seconds);
    rect.GetObject().Rotate({0, 0, particle.Spin * seconds});
    // The smaller of the two ramps counts: half size at 0.06 of the life, full from 0.12 to 0.6,
    // half again at 0.8.
    rect.GetObject().SetLocalScale(
        Engine::Clamp01(std::min(life / GrowingShare, (1 - life) / ShrinkingShare)));
    if (life >= 1) rect.SetActive(false);
  }
}

Sparkles::Particle& Sparkles::SpareParticle() {
  for (Particle& particle : _particles) {
    if (!particle.Picture->IsActive()) return particle;
  }
  // Growing the list may move its particles, so a reference from here holds only until the next
  // call.
  _particles.push_back({.Picture = Ui::Builder{*this}.Image().Anchor(Ui::Anchor::Center)});
  _particles.back().Picture->SetHitTarget(false);
  return _particles.back();
}

}  // namespace Brinehold
