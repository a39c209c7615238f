/*
 * Lays two wheels of rays and a soft round core over each other, and turns the wheels in unscaled
 * time, so a slowed game does not slow them. Build must come before the first Update, which uses
 * both wheels.
 */
#include "shell/effects/sunburst.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float DegreesPerSecond = 12;
constexpr float RayOpacity = 0.7f;

// Shares of the diameter.
constexpr float ShortRays = 0.72f;
constexpr float Core = 0.42f;
constexpr float CoreSoftness = 0.2f;

}  // namespace

void Sunburst::Build(Kit& ui) {
  ui.Self().Size(_diameter).Untouchable();
  // Multiplied, so a faint colour stays faint: an alpha of 0.5 becomes 0.35.
  const Engine::Color light = _color.WithAlpha(_color.A * RayOpacity);
  _longRays = ui.Image("shapes/rays").Tint(light).Fill();
  _shortRays = ui.Image("shapes/rays").Tint(light).Size(_diameter * ShortRays).Anchor(Ui::Anchor::Center);
  ui.Shape({.Top = light, .Radius = Ui::FullyRound, .Softness = _diameter * CoreSoftness})
      .Size(_diameter * Core)
      .Anchor(Ui::Anchor::Center);
}

void Sunburst::Update() {
  const float turn = DegreesPerSecond * Engine::Time::UnscaledDelta();
  _longRays->Rotate({0, 0, -turn});
  _shortRays->Rotate({0, 0, turn});
}

}  // namespace Brinehold
