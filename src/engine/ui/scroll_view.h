#pragma once

#include "engine/ui/flow_layout.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

// A window onto a column or a row that may be longer than it. It asks for the room that its content needs but
// makes do with less, so a popup grows with its list until the screen is full, and then scrolls.
class ScrollView : public Layout, public IDragHandler, public IScrollHandler {
 public:
  explicit ScrollView(Direction direction = Vertical)
      : Layout(Align::Stretch, Align::Stretch), _direction(direction) {}

  // The column or row that moves: add the items to its object.
  FlowLayout& Content() const { return *_content; }

  // How far it has scrolled from the top or the left: 0 to Range, and beyond while it is pulled past an end.
  float Position() const { return _position; }
  // As of the last layout.
  float Range() const { return _range; }
  void ScrollTo(float position);
  // Scrolls as little as it takes to show something inside.
  void Reveal(Rect& item);

 protected:
  void Assemble() override;
  void Update() override;
  void OnDisable() override;

 private:
  Extent ContentWidth() override;
  Extent ContentHeight(float width) override;
  void ArrangeContent(const Box& inner) override;

  bool AcceptsDrag(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnWheel(float notches) override;
  bool CatchGlide() override;

  void Glide(float seconds);
  void MoveContent(float position);
  float Clamped(float position) const { return std::clamp(position, 0.0f, _range); }
  // The change of position that moves the content by so many pixels.
  float Along(Vec2 pixels) const;

  Direction _direction;
  Ref<FlowLayout> _content;
  float _position = 0;
  float _range = 0;
  float _speed = 0;  // Units a second.
  bool _isDragged = false;
  float _pulledTo = 0;  // Where the finger would have it, were the ends not elastic.
  float _pulledThisFrame = 0;
};

}  // namespace Engine::Ui
