/*
 * Works out what a rectangle inherits and which children a walk leaves out. Groups apply before a
 * rectangle is visited and its mask after, so a mask clips the children but not its own object.
 * Descend takes Inherited by value, which keeps one branch's changes from its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/mask.h"

namespace Engine::Ui {
namespace {

// How far a list item's badges and shadows may stick out of it.
constexpr float Overhang = 80;

}  // namespace

Inherited CanvasWalk::Above(const Canvas& canvas) {
  Inherited inherited{.IsOnScreen = canvas.IsOnScreen()};
  if (inherited.IsOnScreen) inherited.Clip.Bounds = {{0, 0}, ScreenSize()};
  // Only groups are gathered: a canvas sorted on its own still fades with its ancestors but is not
  // clipped by their masks.
  for (const Rect* rect = canvas.GetRect().Parent(); rect; rect = rect->Parent())
    ApplyGroup(*rect, inherited);
  return inherited;
}

void CanvasWalk::ApplyGroup(const Rect& rect, Inherited& inherited) {
  const CanvasGroup* group = rect.GetGroup();
  if (!group) return;
  inherited.Opacity *= group->Alpha();
  inherited.IsGrey |= group->IsGrey();
  inherited.BlocksPointer &= group->BlocksPointer();
}

void CanvasWalk::ApplyMask(const Rect& rect, Inherited& inherited) {
  const Mask* mask = rect.GetMask();
  if (!mask || !mask->IsEnabled() || !inherited.IsOnScreen) return;
  const Mat4& toWorld = rect.GetObject().LocalToWorld();
  const Box window = rect.LastBounds().Transformed(toWorld).Intersection(inherited.Clip.Bounds);
  const float largestRadius = std::max(std::min(window.Width(), window.Height()) / 2, 0.0f);
  // The length of the x axis turns the radius into pixels. At a scale of 2 a radius of 20 becomes
  // 40, but a window 60 high limits it to 30.
  inherited.Clip = {window, std::min(mask->Radius * glm::length(Vec2{toWorld[0]}), largestRadius)};
}

bool CanvasWalk::IsPassedOver(const Rect& child, const Inherited& inherited) {
  // Such a canvas gets a walk of its own and would otherwise be drawn twice.
  if (const Canvas* canvas = child.GetCanvas(); canvas && canvas->IsRunning() && canvas->IsSortedOnItsOwn())
    return true;
  // Only what a layout has placed is sure to hold its own children.
  if (!inherited.IsOnScreen || child.IsAnchored() || !child.Parent()->GetLayout()) return false;
  const Box reach = child.LastBounds().Expanded(Overhang).Transformed(child.GetObject().LocalToWorld());
  return !reach.Overlaps(inherited.Clip.Bounds);
}

}  // namespace Engine::Ui
