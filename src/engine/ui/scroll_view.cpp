/*
 * Scrolls a row or column by shifting its anchored position behind a mask. While a finger drags,
 * OnDrag sets the position and Update only estimates the speed; afterwards Update lets Glide coast
 * or spring back from past an end. Layout sets _range, and _position changes only in MoveContent,
 * which keeps the content in step with it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/mask.h"

namespace Engine::Ui {
namespace {

// Rates are per second, speeds in units a second.
constexpr float Friction = 2.4f;
constexpr float SpringRate = 16;
constexpr float SpeedSmoothingRate = 25;
constexpr float TopSpeed = 9000;
constexpr float RestingSpeed = 12;
constexpr float RestingDistance = 0.5f;
// Slower than this, the player can see what they tap.
constexpr float CatchingSpeed = 300;
constexpr float FurthestPull = 400;
constexpr float WheelStep = 160;

// How far the content gives when it is pulled that far past an end.
float Stretched(float pull) { return FurthestPull * pull / (std::abs(pull) + 2 * FurthestPull); }

// The inverse of Stretched: a pull of 400 stretches by about 133, and 133 gives back 400. The
// lower bound of 1 avoids a division by zero as the stretch nears its limit.
float PullFor(float stretch) {
  return 2 * FurthestPull * stretch / std::max(FurthestPull - std::abs(stretch), 1.0f);
}

}  // namespace

void ScrollView::ScrollTo(float position) {
  // Brings _range up to date, or the clamp below could stop short of items just added.
  GetRect().LayoutNow();
  _speed = 0;
  MoveContent(Clamped(position));
}

void ScrollView::Reveal(Rect& item) {
  const Box window = GetRect().WorldBounds();
  const Box target = item.WorldBounds();
  const float toAlignMin = Along(window.Min - target.Min);
  const float toAlignMax = Along(window.Max - target.Max);
  // If 0 lies between the two changes, nothing moves; otherwise the smaller move wins. 30 and 80
  // give 30, -20 and 50 give 0.
  ScrollTo(_position + std::clamp(0.0f, std::min(toAlignMin, toAlignMax), std::max(toAlignMin, toAlignMax)));
}

void ScrollView::Assemble() {
  Layout::Assemble();
  // Lets a drag begin in the gaps between items, where no graphic catches the pointer.
  GetRect().SetHitArea(true);
  GetObject().Add<Mask>();
  _content = GetObject().CreateChild("Content").Add<FlowLayout>(_direction);
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (!_isDragged) return Glide(seconds);
  // A finger that rests adds nothing, so the speed fades before it lets go. At 60 frames a second,
  // each frame takes over about a third of the new speed.
  const float fingerSpeed = std::exchange(_pulledThisFrame, 0.0f) / seconds;
  _speed =
      std::clamp(Lerp(_speed, fingerSpeed, 1 - std::exp(-SpeedSmoothingRate * seconds)), -TopSpeed, TopSpeed);
}

void ScrollView::OnDisable() {
  // Ends the drag and any spring at once, so the view does not come back stuck past an end.
  _isDragged = false;
  _speed = 0;
  if (_content) MoveContent(Clamped(_position));
}

Extent ScrollView::ContentWidth() {
  const Extent content = _content->GetRect().MeasureWidth();
  // Along the scrolling axis the minimum is 0, which lets the view be smaller than its content.
  return {_direction == Horizontal ? 0 : content.Min, content.Preferred};
}

Extent ScrollView::ContentHeight(float width) {
  Rect& content = _content->GetRect();
  if (_direction == Vertical) return {0, content.MeasureHeight(width).Preferred};
  // A row keeps its preferred width even in a narrower window, so its height is measured at that
  // width.
  return content.MeasureHeight(std::max(width, content.MeasureWidth().Preferred));
}

void ScrollView::ArrangeContent(const Box& inner) {
  Rect& content = _content->GetRect();
  Vec2 size = inner.Size();
  const Extent needs = _direction == Vertical ? content.MeasureHeight(size.x) : content.MeasureWidth();
  const float overflow = needs.Preferred - size[_direction];
  // Must be asked before _range changes. A position that was in range is clamped to the new one;
  // one past an end is left to the drag or the spring.
  const bool wasInRange = _position == Clamped(_position);
  _range = overflow > RestingDistance ? overflow : 0;
  // Content of 1000 in a window of 600 gets a range of 400 and its full 1000; shorter content is
  // stretched to the window.
  size[_direction] += _range;
  Place(content, inner, {0, size.x}, {0, size.y});
  if (wasInRange) MoveContent(Clamped(_position));
}

bool ScrollView::AcceptsDrag(const Pointer& pointer) {
  return _range > 0 && !_isDragged && pointer.HasMovedSideways() == (_direction == Horizontal);
}

void ScrollView::OnBeginDrag(const Pointer&) {
  _isDragged = true;
  _speed = 0;
  _pulledThisFrame = 0;
  // Content caught past an end starts with the pull that matches its present stretch, so it does
  // not jump at the first move.
  _pulledTo = Clamped(_position) + PullFor(_position - Clamped(_position));
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // OnDisable may have ended the drag while the finger was still down.
  if (!_isDragged) return;
  const float pull = Along(pointer.Delta);
  _pulledTo += pull;
  _pulledThisFrame += pull;
  MoveContent(Clamped(_pulledTo) + Stretched(_pulledTo - Clamped(_pulledTo)));
}

void ScrollView::OnEndDrag(const Pointer&) {
  _isDragged = false;
  // Past an end the spring starts from rest, not from the finger's speed.
  if (_position != Clamped(_position)) _speed = 0;
}

void ScrollView::OnWheel(float notches) {
  if (!_isDragged) ScrollTo(_position - notches * WheelStep);
}

// Stops even a slow glide, but reports a catch only above CatchingSpeed.
bool ScrollView::CatchGlide() { return !_isDragged && std::abs(std::exchange(_speed, 0.0f)) > CatchingSpeed; }

void ScrollView::Glide(float seconds) {
  const float end = Clamped(_position);
  const float overshoot = _position - end;
  if (std::abs(_speed) < RestingSpeed && std::abs(overshoot) < RestingDistance) {
    _speed = 0;
    if (overshoot != 0) MoveContent(end);
  } else if (overshoot == 0) {
    // The glide may pass an end by a little, which makes the overshoot nonzero and hands the
    // remaining speed to the spring in the next frame.
    MoveContent(std::clamp(_position + _speed * seconds, -RestingDistance, _range + RestingDistance));
    _speed *= std::exp(-Friction * seconds);
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float drift = _speed + SpringRate * overshoot;
    const float decay = std::exp(-SpringRate * seconds);
    // From rest at 100 past the end, drift is 1600, and after 0.1 seconds 260 * 0.202 leaves about
    // 52.
    MoveContent(end + (overshoot + drift * seconds) * decay);
    _speed = (_speed - SpringRate * drift * seconds) * decay;
  }
}

void ScrollView::MoveContent(float position) {
  _position = position;
  // With y pointing up, a growing position moves a column up, and a row to the left.
  _content->GetRect().SetAnchoredPosition(_direction == Vertical ? Vec2{0, position} : Vec2{-position, 0});
}

float ScrollView::Along(Vec2 pixels) const {
  const float scale = GetObject().Scale()[_direction];
  if (scale == 0) return 0;
  return (_direction == Vertical ? pixels.y : -pixels.x) / scale;
}

}  // namespace Engine::Ui
