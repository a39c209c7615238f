/*
 * Draws the meter of the power game and moves a marker along it. Build stacks the frame, the
 * trough, the zones from widest to narrowest and then the marker, so that each lies over the last.
 * The zones take their extent from the game's own Reach, which keeps the picture in step with the
 * rules. Follow and ShowTap work on the fill as shown, which trails the real one.
 */
#include "exploration/mini_games/power_charge/power_gauge.h"

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float Width = 104;
constexpr float Height = 860;
constexpr float Frame = 24;
constexpr float Outline = 6;
constexpr float BuoySize = 128;
constexpr float GlideRate = 10;  // The share of the gap that is made up in a second.
constexpr float TapSwell = 1.3f;
constexpr float TapSeconds = 0.15f;
constexpr int GreenSparkles = 4;

Color ColorOf(PowerZone zone) {
  if (zone == PowerZone::Green) return Theme::Go;
  return zone == PowerZone::Orange ? Lerp(Theme::Gold, Theme::Coral, 0.25f) : Theme::Coral;
}

}  // namespace

void PowerGauge::Build(Kit& ui) {
  ui.Panel([&] {
      // Negative insets let the wood stand out by 24 + 6 = 30 and the navy by 6, so that the panel
      // itself stays the exact measure of the meter.
      ui.Shape({.Top = Theme::Wood,
                .Bottom = Theme::ShadesOf(Tone::Wood).Lip,
                .Radius = Theme::Radius + Frame,
                .Border = Outline,
                .BorderColor = Theme::Ink})
          .Fill(-Frame - Outline);
      ui.Shape({.Top = Theme::Navy, .Radius = Theme::Radius, .Border = Outline, .BorderColor = Theme::Gold})
          .Fill(-Outline);
      // Each colour is one bar, under the narrower one that it flanks.
      for (const PowerZone zone : {PowerZone::Red, PowerZone::Orange, PowerZone::Green}) BuildZone(ui, zone);
      _marker = ui.Panel([&] {
                    ui.Shape({.Radius = Ui::FullyRound, .Border = Outline / 2, .BorderColor = Theme::Ink})
                        .Size(Width + 4 * Frame, Frame);
                    _sparkles = ui.Add<Sparkles>();
                    _buoy = ui.Icon(Sprite{"activities/survivor"}, BuoySize);
                  })
                    .Name("Marker")
                    .Anchors(Ui::Anchor::Bottom, Ui::Anchor::Bottom);
    }).Size(Width, Height);
}

void PowerGauge::BuildZone(Kit& ui, PowerZone zone) {
  // Clamped so that no bar sticks out of the meter: with the target at 0.875 and a red reach of
  // 0.3125, the bar runs from 0.5625 to 1 and not to 1.1875.
  const float low = Clamp01(_game.TargetAreaPosition() - _game.Reach(zone));
  const float high = Clamp01(_game.TargetAreaPosition() + _game.Reach(zone));
  ui.Shape(ColorOf(zone), Theme::SmallGap).Anchors({0, low}, {1, high});
}

void PowerGauge::Follow(float fill) {
  // At 60 frames a second this closes a sixth of the gap in each, so a gap of 0.6 shrinks to 0.5.
  _shownFill = Lerp(_shownFill, fill, GlideRate * Time::Delta());
  // Counted from the bottom edge, where the marker is anchored: a fill of 0.5 lies 430 up.
  _marker->SetAnchoredPosition({0, _shownFill * Height});
}

void PowerGauge::ShowTap() {
  // Taps can come faster than the 0.15 seconds of the tween, and an older one would pull against
  // the new swell.
  Tweens::KillAll(*_buoy);
  _buoy->SetLocalScale(TapSwell);
  Tweens::Scale(*_buoy, 1, TapSeconds);
  // Judged by where the buoy is seen and not by the real fill, so sparkles appear only over the
  // green.
  if (_game.ZoneOf(_shownFill) == PowerZone::Green)
    _sparkles->Burst({.Tint = Theme::Lime, .Speed = BuoySize * 4}, GreenSparkles);
}

}  // namespace Brinehold
