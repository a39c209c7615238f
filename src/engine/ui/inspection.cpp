/*
 * Lists the interface rectangles that can be seen, and finds points where a touch would get to one
 * of them. Inspect walks the canvases in drawing order, cuts each rectangle down to its visible
 * part and reverses the result. TouchPoint takes one such sighting and tests a few places of its
 * box with Reaches, which picks afresh, so the answer reflects the interface at the time of the
 * call.
 */
#include "engine/ui/inspection.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/picking.h"

namespace Engine::Ui {
namespace {

constexpr float FaintestOpacity = 0.05f;

// Shares of the visible box. The others are for what is covered in the middle, as the backdrop of a popup is.
const Vec2 TouchPlaces[] = {{0.5f, 0.5f}, {0.5f, 0.03f}, {0.5f, 0.97f}, {0.03f, 0.5f}, {0.97f, 0.5f}};

Box ProjectedBox(const Rect& rect, const Camera& camera) {
  // Starts inside out, so that the first corner sets both ends.
  Box box{Vec2{Unlimited}, Vec2{-Unlimited}};
  for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
    const Vec3 point =
        camera.WorldToScreen(rect.GetObject().TransformPoint({rect.LastBounds().At(corner), 0}));
    // A single corner that is not in front of the camera gives up the whole rectangle, as it has
    // no usable place on the screen.
    if (point.z <= 0) return {};
    box = {glm::min(box.Min, Vec2{point}), glm::max(box.Max, Vec2{point})};
  }
  return box.Intersection({{0, 0}, ScreenSize()});
}

// In drawing order.
template <typename Visitor>
void WalkAll(Visitor visit) {
  CanvasSystem& canvases = World::Get<CanvasSystem>();
  if (const Ref<Camera> camera = Camera::Main()) {
    // World canvases come first because screen canvases are drawn over them.
    for (const Canvas* canvas : canvases.WorldCanvases(camera->GetView())) CanvasWalk::Run(*canvas, visit);
  }
  for (const Canvas* canvas : canvases.ScreenCanvases()) CanvasWalk::Run(*canvas, visit);
}

// The walk does not stop at the first match: whichever of the two is visited last is drawn on top.
// An upper object that is not visited gives false.
bool IsDrawnOver(const Object& upper, const Object& lower) {
  const Object* last = nullptr;
  WalkAll([&](Rect& rect, const Inherited&) {
    if (&rect.GetObject() == &upper || &rect.GetObject() == &lower) last = &rect.GetObject();
    return true;
  });
  return last == &upper;
}

bool Reaches(Vec2 point, const Ref<Object>& subject) {
  const Ref<Object> hit = PickInterface(point);
  const Ref<Object> receiver = NearestHandler<IClickHandler>(hit);
  // The click would go to an ancestor of the subject, such as the button around a label, or to
  // something inside it, or to the subject itself.
  const bool isOwnReceiver = receiver && (subject->IsWithin(*receiver) || receiver->IsWithin(*subject));
  if (const Ref<Control> control = isOwnReceiver ? receiver->Get<Control>() : nullptr) {
    // An unusable control of its own rules the point out, even where the subject itself is hit.
    if (!control->IsUsable()) return false;
  }
  if (hit && hit->IsWithin(*subject)) return true;
  // The subject may let touches through to its button's background. That still counts, as long as
  // the click arrives at the handler that the subject's own clicks would go to.
  if (const Ref<Object> handler = NearestHandler<IClickHandler>(subject)) return handler == receiver;
  // With no click handler above it, the subject only has to be uncovered: nothing is hit, or what
  // is hit is drawn beneath it.
  return !hit || !IsDrawnOver(*hit, *subject);
}

}  // namespace

std::vector<Sighting> Inspect() {
  std::vector<Sighting> sightings;
  WalkAll([&](Rect& rect, const Inherited& inherited) {
    Object& object = rect.GetObject();
    if (inherited.Opacity < FaintestOpacity) return false;
    // World canvases are walked only when there is a main camera, so it can be dereferenced here.
    const Box box =
        inherited.IsOnScreen
            ? rect.LastBounds().Transformed(object.LocalToWorld()).Intersection(inherited.Clip.Bounds)
            : ProjectedBox(rect, *Camera::Main());
    if (box.IsEmpty()) return true;
    const Graphic* graphic = rect.GetGraphic();
    // A rectangle whose graphic is missing, disabled or too faint is still listed, but with empty
    // text.
    const bool isDrawn = graphic && graphic->IsEnabled() && graphic->Alpha() >= FaintestOpacity;
    sightings.push_back(
        {object, isDrawn ? graphic->VisibleText() : std::string{}, box,
         Handles<IClickHandler>(object) || Handles<IPressHandler>(object) || Handles<IDragHandler>(object)});
    return true;
  });
  // Drawing order puts the topmost last, and callers get it first.
  std::reverse(sightings.begin(), sightings.end());
  return sightings;
}

std::optional<Vec2> TouchPoint(const Sighting& sighting) {
  // The subject may have been destroyed since the sighting was taken.
  if (!sighting.Subject) return std::nullopt;
  for (const Vec2 place : TouchPlaces) {
    // In a box of 200 by 100 at the origin, the second place is the point (100, 3).
    const Vec2 point = sighting.ScreenBox.At(place);
    if (Reaches(point, sighting.Subject)) return point;
  }
  return std::nullopt;
}

}  // namespace Engine::Ui
