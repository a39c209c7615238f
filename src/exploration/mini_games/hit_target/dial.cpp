/*
 * Draws the wheel and shows the state it is given, without knowing any rules. Build must run
 * first, as it sets the references that the Show methods use. ShowTarget places the arc for an
 * attempt, ShowPointer follows the needle, and ShowHit and ShowMiss play short reactions.
 */
#include "exploration/mini_games/hit_target/dial.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float RimWidth = 38;
// 520 - 2 * 38 = 444.
constexpr float Face = Dial::Diameter - 2 * RimWidth;
constexpr float Hub = 220;
constexpr int SpokeCount = 4;  // Each runs right across.
// 630 in all, so each end sticks out 55 beyond the rim.
constexpr float SpokeLength = Dial::Diameter + 110;
constexpr float SpokeWidth = 46;
constexpr float TickWidth = 5;
constexpr float NeedleWidth = 26;
constexpr float Outline = 6;
constexpr float ReactionSeconds = 0.3f;
constexpr float HitSwell = 0.1f;
constexpr int HitSparkles = 14;
constexpr float MissShake = 26;

Ui::ShapeStyle Rounded(Color face, Color border) {
  return {.Top = face,
          .Bottom = Lerp(face, Theme::ShadesOf(face).Lip, 0.6f),
          .Radius = Ui::FullyRound,
          .Border = Outline,
          .BorderColor = border};
}

void BuildSpokes(Kit& ui, const Ui::ShapeStyle& style, Vec2 size) {
  // A spoke spans the whole wheel, so half a turn is enough: 0, 45, 90 and 135 degrees make eight
  // arms.
  for (int i = 0; i < SpokeCount; ++i) ui.Shape(style).Size(size.x, size.y).Rotate(180.0f * i / SpokeCount);
}

}  // namespace

void Dial::Build(Kit& ui) {
  const Ui::ShapeStyle wood = Rounded(Theme::Wood, Theme::Ink);
  ui.Panel([&] {
      BuildSpokes(ui, wood, {SpokeWidth, SpokeLength});
      ui.Shape(wood).Size(Diameter);
      ui.Shape(Rounded(Theme::Navy, Theme::Gold)).Size(Face);
      BuildSpokes(ui, {.Top = Theme::Sea.WithAlpha(0.4f)}, {TickWidth, Face - 2 * Outline});
      _target = ui.Shape(Theme::Go, Ui::FullyRound).Size(Face - 2 * Outline).Name("Target");
      // The needle reaches from the top to the middle of a panel as large as the dial, so turning
      // the panel sweeps the needle round.
      _pointer = ui.Panel([&] {
                     ui.Shape(Rounded(Theme::White, Theme::Ink))
                         .Size(NeedleWidth, Diameter / 2)
                         .Anchor(Ui::Anchor::Top);
                     ui.Shape(Rounded(Theme::Coral, Theme::Ink))
                         .Size(2 * NeedleWidth)
                         .Anchor(Ui::Anchor::Top, {0, Outline});
                   })
                     .Size(Diameter)
                     .Name("Pointer");
      ui.Shape(Rounded(Theme::Gold, Theme::Ink)).Size(Hub);
      _sparkles = ui.Add<Sparkles>();
    }).Size(Diameter);
  _target->SetFillFrom(Ui::FillFrom::Radial);
}

void Dial::ShowTarget(float start, float shareOfTurn) {
  _target->SetFillAmount(shareOfTurn);
  // Negated because a positive rotation about z runs anticlockwise, while the dial's angles run
  // clockwise.
  _target->GetObject().SetLocalRotation(Euler(0, 0, -start));
}

void Dial::ShowPointer(float angle, bool isOnTarget) {
  _pointer->SetLocalRotation(Euler(0, 0, -angle));
  // Set on each call, so this also clears the coral that ShowMiss leaves behind.
  _target->SetColor(isOnTarget ? Theme::Lime : Theme::Go);
}

void Dial::ShowHit() {
  Tweens::PunchScale(GetObject(), Vec3{HitSwell}, ReactionSeconds);
  _sparkles->Burst({.Tint = Theme::Lime, .Radius = Hub}, HitSparkles);
}

void Dial::ShowMiss() {
  _target->SetColor(Theme::Coral);
  Tweens::AnchoredShake(*GetObject().Get<Ui::Rect>(), MissShake, ReactionSeconds, 30);
}

}  // namespace Brinehold
