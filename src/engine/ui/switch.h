#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace Engine::Ui {

// A toggle whose knob slides from the left of its parent (off) to the right (on).
class Switch : public Toggle {
 public:
  // The knob's parent is the rail. The track, if any, blends between the two colours.
  void SetParts(Ref<Rect> knob, Ref<Graphic> track = {}, Color off = {}, Color on = {});

 protected:
  void OnEnable() override { _slide.reset(); }
  void LateUpdate() override;

 private:
  Ref<Rect> _knob;
  Ref<Graphic> _track;
  Color _offColor;
  Color _onColor;
  std::optional<float> _slide;  // From 0 to 1; none until it is first shown, which needs no sliding.
};

}  // namespace Engine::Ui
