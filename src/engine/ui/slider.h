#pragma once

#include "engine/ui/control.h"
#include "engine/ui/fillable.h"

namespace Engine::Ui {

// A value that the player taps or drags along a line, from the left or from the bottom. Made not
// interactable, it serves as a meter.
class Slider : public Control, public IDragHandler {
 public:
  explicit Slider(Direction direction = Horizontal) : _direction(direction) {}

  // Either may be empty. The handle's centre travels from one end of its parent to the other.
  void SetParts(Ref<Fillable> fill, Ref<Rect> handle);

  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);

  float Value() const { return _value; }
  // Clamps to the range, and raises ValueChanged if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);

  Event<float> ValueChanged;

 protected:
  void Activate(const Pointer& pointer) override;

 private:
  bool AcceptsDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

  Direction _direction;
  Ref<Fillable> _fill;
  Ref<Rect> _handle;
  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace Engine::Ui
