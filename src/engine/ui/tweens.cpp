/*
 * Builds interface tweens by wrapping a component's getter and setter in a Property, with that
 * component as target, and handing it to To or Shake.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace Engine::Tweens {
namespace {

// Result is apart from Value so that a getter may return another type, such as a const reference,
// as long as it converts to what the setter takes.
template <typename Target, typename Result, typename Value>
Property<Value> PropertyOf(Target& target, Result (Target::*get)() const, void (Target::*set)(Value)) {
  // The lambdas hold a reference and not a copy, so they may run only while the component exists.
  return {target, [&target, get] { return (target.*get)(); },
          [&target, set](Value value) { (target.*set)(value); }};
}

Property<float> AnchoredCoordinate(Ui::Rect& rect, Ui::Direction direction) {
  return {rect, [&rect, direction] { return rect.AnchoredPosition()[direction]; },
          [&rect, direction](float value) {
            // Reads the position afresh for each write, so that a tween of the other coordinate
            // can run at the same time. From (10, 40), writing 25 to the first coordinate gives
            // (25, 40).
            Vec2 position = rect.AnchoredPosition();
            position[direction] = value;
            rect.SetAnchoredPosition(position);
          }};
}

}  // namespace

Tween Fade(Ui::CanvasGroup& group, float alpha, float seconds) {
  return To(PropertyOf(group, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha), alpha, seconds);
}

Tween Fade(Ui::Graphic& graphic, float alpha, float seconds) {
  return To(PropertyOf(graphic, &Ui::Graphic::Alpha, &Ui::Graphic::SetAlpha), alpha, seconds);
}

Tween Tint(Ui::Graphic& graphic, Color color, float seconds) {
  return To(PropertyOf(graphic, &Ui::Graphic::GetColor, &Ui::Graphic::SetColor), color, seconds);
}

Tween Fill(Ui::Fillable& graphic, float amount, float seconds) {
  // Only the end is clamped: an amount of 1.4 fills to 1.
  return To(PropertyOf(graphic, &Ui::Fillable::FillAmount, &Ui::Fillable::SetFillAmount), Clamp01(amount),
            seconds);
}

Tween Slide(Ui::Slider& slider, float value, float seconds) {
  return To(PropertyOf(slider, &Ui::Slider::Value, &Ui::Slider::SetValue), value, seconds);
}

Tween AnchoredMove(Ui::Rect& rect, Vec2 end, float seconds) {
  return To(PropertyOf(rect, &Ui::Rect::AnchoredPosition, &Ui::Rect::SetAnchoredPosition), end, seconds);
}

Tween AnchoredMoveX(Ui::Rect& rect, float end, float seconds) {
  return To(AnchoredCoordinate(rect, Ui::Horizontal), end, seconds);
}

Tween AnchoredMoveY(Ui::Rect& rect, float end, float seconds) {
  return To(AnchoredCoordinate(rect, Ui::Vertical), end, seconds);
}

Tween AnchoredShake(Ui::Rect& rect, float strength, float seconds, int vibrato, float randomness) {
  const Property<Vec3> position{rect,
                                [&rect] {
                                  return Vec3{rect.AnchoredPosition(), 0};
                                },
                                [&rect](Vec3 value) { rect.SetAnchoredPosition(Vec2{value}); }};
  // Shake works in three dimensions, so the third has no strength and is dropped again by the
  // setter.
  return Shake(position, {strength, strength, 0}, seconds, vibrato, randomness);
}

}  // namespace Engine::Tweens
