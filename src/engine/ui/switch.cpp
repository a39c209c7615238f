/*
 * Moves _slide towards the toggle's state at each LateUpdate and derives the track's colour and
 * the knob's place from it.
 */
#include "engine/ui/switch.h"

namespace Engine::Ui {
namespace {

constexpr float SlideSeconds = 0.14f;

}  // namespace

void Switch::SetParts(Ref<Rect> knob, Ref<Graphic> track, Color off, Color on) {
  _knob = std::move(knob);
  _track = std::move(track);
  _offColor = off;
  _onColor = on;
  // Makes the next LateUpdate set up the new parts, even if the state is unchanged.
  _slide.reset();
}

void Switch::LateUpdate() {
  const float target = IsOn() ? 1 : 0;
  if (_slide == target) return;
  // An empty _slide starts at the target, so the first showing jumps there.
  _slide = MoveTowards(_slide.value_or(target), target, Time::UnscaledDelta() / SlideSeconds);
  const float eased = glm::smoothstep(0.0f, 1.0f, *_slide);
  if (_track) _track->SetColor(Lerp(_offColor, _onColor, eased));
  if (!_knob) return;
  const Vec2 place = Lerp(Anchor::Left, Anchor::Right, eased);
  _knob->SetAnchors(place, place);
  // The pivot travels with the anchors, so the knob ends flush with either end of the rail.
  _knob->SetPivot(place);
}

}  // namespace Engine::Ui
