/*
 * Keeps a value within a range and shows it through a fill and a handle. Taps and drags go through
 * Activate to SetValue, and _value itself is written only in SetValueSilently, which clamps it and
 * updates both parts.
 */
#include "engine/ui/slider.h"

namespace Engine::Ui {

void Slider::SetParts(Ref<Fillable> fill, Ref<Rect> handle) {
  _fill = std::move(fill);
  _handle = std::move(handle);
  if (_fill) _fill->SetFillFrom(_direction == Horizontal ? FillFrom::Left : FillFrom::Bottom);
  SetValueSilently(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  // A maximum below the minimum collapses the range, as std::clamp needs ordered bounds.
  _max = std::max(min, max);
  // Raises ValueChanged if the new range cuts the value: 8 becomes 5 in a range of 0 to 5.
  SetValue(_value);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  _value = std::clamp(value, _min, _max);
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) _fill->SetFillAmount(share);
  if (!_handle) return;
  Vec2 place = Anchor::Center;
  place[_direction] = share;
  _handle->SetAnchors(place, place);
}

void Slider::Activate(const Pointer& pointer) {
  Rect& rail = _handle && _handle->Parent() ? *_handle->Parent() : GetRect();
  const Box bounds = rail.WorldBounds();
  const float share =
      InverseLerp(bounds.Min[_direction], bounds.Max[_direction], pointer.Position[_direction]);
  // On a rail from 100 to 300 pixels, a pointer at 150 gives 0.25, which is 2 in a range of 0 to
  // 8.
  SetValue(Lerp(_min, _max, share));
}

// A swipe across the slider is left to the list around it.
bool Slider::AcceptsDrag(const Pointer& pointer) {
  return IsUsable() && pointer.HasMovedSideways() == (_direction == Horizontal);
}

void Slider::OnDrag(const Pointer& pointer) {
  // Asked again, because the slider may have become unusable during the drag.
  if (IsUsable()) Activate(pointer);
}

}  // namespace Engine::Ui
