/*
 * Turns the movement of one pointer into hover, press, click, drag and drop events, sent to
 * handlers found by walking up from the object under it. MoveTo refreshes the position and target
 * that the other steps read. Press notes the objects concerned, Hold may turn the press into a
 * drag, and Release ends through Cancel, which clears them. _clickHandler carries the decision
 * between them: a click is possible only while it is set.
 */
#include "engine/ui/gesture.h"

#include "engine/ui/canvas_system.h"
#include "engine/ui/handlers.h"
#include "engine/ui/picking.h"
#include "engine/ui/rect.h"

namespace Engine::Ui {
namespace {

// A share of the screen's short side; a thumb wobbles this much when its owner walks.
constexpr float DragThresholdShare = 0.022f;

// On a screen of 1080 by 1920 this is 1080 * 0.022, or about 23.8.
float DragThreshold() {
  const Vec2 screen = ScreenSize();
  return std::min(screen.x, screen.y) * DragThresholdShare;
}

// Stops the gliding lists around the target, and gives the outermost that was too fast to tap into.
Ref<Object> CatchGlides(const Ref<Object>& target) {
  // The walk goes on after a match, so that each gliding list on the way up is stopped and the
  // last one found, the outermost, is returned.
  Ref<Object> caught;
  for (Object* object = target.Get(); object; object = object->Parent()) {
    if (FindHandler<IScrollHandler>(*object, [](IScrollHandler& list) { return list.CatchGlide(); }))
      caught = object;
  }
  return caught;
}

}  // namespace

void Gesture::MoveTo(Vec2 position, Vec2 delta) {
  _pointer.Position = position;
  _pointer.Delta = delta;
  Hover(Pick(position));
}

void Gesture::Press() {
  _isPressed = true;
  _hasMoved = false;
  _pointer.PressPosition = _pointer.Position;
  _pointer.HeldSeconds = 0;
  _pressTarget = CatchGlides(_pointer.Target);
  // A touch that caught a glide presses and clicks nothing, but the caught list stays the press
  // target and may still take a drag.
  if (_pressTarget) return;
  _pressTarget = _pointer.Target;
  _pressHandler = NearestHandler<IPressHandler>(_pressTarget);
  _clickHandler = NearestHandler<IClickHandler>(_pressTarget);
  Send(_pressHandler, &IPressHandler::OnPointerDown, _pointer);
}

void Gesture::Hold() {
  _pointer.HeldSeconds += Time::UnscaledDelta();
  // Once set this stays set, so a finger that comes back to where it started still makes no tap of
  // the scene.
  _hasMoved |= glm::distance(_pointer.Position, _pointer.PressPosition) > DragThreshold();
  if (!_hasMoved || _pointer.Delta == Vec2{0}) return;
  // Over the scene it is the camera that is dragged, and what was pressed may well stay under the finger.
  if (IsOnScene()) _clickHandler = nullptr;
  // Asked again in each frame that moves, so a handler that refuses at first may accept later in
  // the same press.
  if (!_isDragging) OfferDrag();
  Send(_pointer.Dragged, &IDragHandler::OnDrag, _pointer);
}

void Gesture::Release() {
  EndPress();
  // The same handler must lie under the press and the release. Two different children of one
  // button will do, as both lead up to it.
  if (_clickHandler && _clickHandler == NearestHandler<IClickHandler>(_pointer.Target)) {
    Send(_clickHandler, &IClickHandler::OnPointerClick, _pointer);
  } else if (_pointer.Dragged) {
    // Sent before Cancel empties Dragged, so the receiver can still read what is dropped.
    // OnEndDrag follows.
    Send(NearestHandler<IDropHandler>(_pointer.Target), &IDropHandler::OnDrop, _pointer);
  }
  Cancel();
}

void Gesture::Cancel() {
  EndPress();
  Send(_pointer.Dragged, &IDragHandler::OnEndDrag, _pointer);
  _pointer.Dragged = _pressTarget = _clickHandler = nullptr;
  _isPressed = _isDragging = false;
}

void Gesture::JoinPinch() {
  if (IsOnScene()) _clickHandler = nullptr;
}

void Gesture::Hover(const Ref<Object>& target) {
  _pointer.Target = target;
  for (size_t i = 0; i < _entered.size();) {
    // A copy, because the entry is erased before the event is sent.
    const Ref<Object> object = _entered[i];
    if (object && target && target->IsWithin(*object)) {
      ++i;
      continue;
    }
    _entered.erase(_entered.begin() + static_cast<std::ptrdiff_t>(i));
    Send(object, &IHoverHandler::OnPointerExit, _pointer);
  }
  for (Object* object = target.Get(); object; object = object->Parent()) {
    // What was entered before is skipped, so moving between two children of a panel sends the
    // panel neither exit nor enter.
    if (!Handles<IHoverHandler>(*object) || std::count(_entered.begin(), _entered.end(), object) > 0)
      continue;
    _entered.emplace_back(object);
    Send(object, &IHoverHandler::OnPointerEnter, _pointer);
  }
}

void Gesture::OfferDrag() {
  const auto accepts = [&](IDragHandler& handler) { return handler.AcceptsDrag(_pointer); };
  Object* taker = _pressTarget.Get();
  while (taker && !FindHandler<IDragHandler>(*taker, accepts)) taker = taker->Parent();
  if (!taker) return;
  _isDragging = true;
  _pointer.Dragged = taker;
  _clickHandler = nullptr;
  // When a list takes the drag from a button inside it, the button is let go at once. An object
  // that handles both stays pressed until the release.
  if (_pressHandler != _pointer.Dragged) EndPress();
  Send(_pointer.Dragged, &IDragHandler::OnBeginDrag, _pointer);
}

void Gesture::EndPress() {
  // Emptied before the event goes out, so that a later call, such as Cancel after Release, sends
  // no second OnPointerUp.
  Send(std::exchange(_pressHandler, nullptr), &IPressHandler::OnPointerUp, _pointer);
}

bool Gesture::IsOnScene() const { return _pressTarget && !_pressTarget->Get<Rect>(); }

}  // namespace Engine::Ui
