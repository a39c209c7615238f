#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Engine {
class Camera;
}

namespace Brinehold {

// A piece of interface that is pinned to a place on a map. It faces the camera and keeps its size on screen,
// so that it can be read and tapped at any distance.
class MapMarker final : public Engine::Component, public Ui::IDragHandler {
 public:
  // Whether the marker stays whole on screen while its place is in sight: a sign does, a button on its
  // place does not.
  enum class AtTheEdge { Leaves, Stays };

  // `contents` fills a stack whose middle lies `offset` metres from the place.
  static Engine::Object& Pin(Engine::Object& place, Engine::Vec3 offset,
                             const std::function<void(Kit&)>& contents, AtTheEdge edge = AtTheEdge::Leaves);

 private:
  void LateUpdate() override;
  void KeepOnScreen(const Engine::Camera& camera, float metresPerPixel, float pixelsPerUnit);
  void FadeUnderBars(const Engine::Camera& camera, float pixelsPerUnit);
  // A drag is the camera's. Taking it here keeps it from ending as a click on one of the marker's buttons.
  void OnDrag(const Ui::Pointer&) override {}

  Engine::Vec3 _offset{};
  AtTheEdge _edge = AtTheEdge::Leaves;
  Ref<Ui::Rect> _board;
  Ref<Ui::CanvasGroup> _fade;
};

}  // namespace Brinehold
