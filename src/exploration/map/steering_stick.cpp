/*
 * Turns a thumb's position into axes no longer than 1 and lets the knob glide after them. PushTo
 * sets the axes at once and letting go zeroes them, while Update only moves the picture, so the
 * knob's lag does not delay the steering.
 */
#include "exploration/map/steering_stick.h"

#include "shell/kit/kit.h"

namespace Brinehold {

using namespace Engine;

namespace {

constexpr float KnobDiameter = 132;
constexpr float Travel = 80;  // Of the knob, from the middle.
constexpr float PipDiameter = 16;
constexpr float PipInset = 24;
constexpr float KnobCatchUpPerSecond = 22;
constexpr float SpinDegrees = 70;  // Of the wheel, pushed right over to one side.

}  // namespace

void SteeringStick::Build(Kit& ui) {
  const Color pale = Theme::White.WithAlpha(0.55f);
  const Color pad = Theme::Navy.WithAlpha(0.45f);
  const Theme::Shades brass = Theme::ShadesOf(Tone::Gold);

  ui.Self().Size(Diameter);
  ui.Shape({.Top = pad, .Bottom = pad, .Radius = Diameter / 2, .Border = 5, .BorderColor = pale});
  for (const Vec2 side : {Ui::Anchor::Top, Ui::Anchor::Right, Ui::Anchor::Bottom, Ui::Anchor::Left}) {
    ui.Shape(pale, PipDiameter / 2)
        .Size(PipDiameter)
        .Anchor(side, (Ui::Anchor::Center - side) * 2.0f * PipInset);
  }
  _knob = ui.Stack([&] { ui.Icon(Sprite{"icons/helm"}, KnobDiameter * 0.8f); })
              .Background({.Top = brass.Face,
                           .Bottom = brass.Face,
                           .Radius = KnobDiameter / 2,
                           .Border = 7,
                           .BorderColor = brass.Lip})
              .Align(Ui::Align::Center)
              .Size(KnobDiameter)
              .Anchor(Ui::Anchor::Center);
}

void SteeringStick::Update() {
  const Vec2 lag = _axes * Travel - _knob->AnchoredPosition();
  if (glm::length(lag) < 0.1f) return;
  // At 60 frames a second this covers about 37 % of the gap. The clamp keeps a long frame from
  // overshooting: 0.1 s would give 2.2 times the gap.
  const Vec2 place = _knob->AnchoredPosition() + lag * Clamp01(KnobCatchUpPerSecond * Time::UnscaledDelta());
  _knob->SetAnchoredPosition(place);
  // Pushed halfway right, place.x is 40 and the wheel is turned by -35 degrees.
  _knob->GetObject().SetLocalRotation(Euler(0, 0, -SpinDegrees * place.x / Travel));
}

void SteeringStick::PushTo(Vec2 screenPoint) {
  const Vec2 local{GetObject().InverseTransformPoint({screenPoint, 0})};
  const Vec2 push = (local - GetObject().Get<Ui::Rect>()->Bounds().Center()) / Travel;
  // A thumb 40 units from the middle gives 0.5; one 120 units away gives 1.5 and is cut to 1 in
  // the same direction.
  _axes = glm::length(push) > 1 ? Normalized(push) : push;
}

}  // namespace Brinehold
