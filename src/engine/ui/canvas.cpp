/*
 * Sizes a root screen canvas to the screen and lays out its tree. Refresh returns at once on a
 * nested canvas, and ScaleFactor asks the root's scaler. While enabled, a canvas is in the canvas
 * system's list.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"

namespace Engine::Ui {
namespace {

constexpr float ShortSide = 1080;
constexpr float LongSide = 1920;

}  // namespace

Vec2 CanvasScaler::ReferenceResolution(Vec2 screen) const {
  return Reference.value_or(screen.x > screen.y ? Vec2{LongSide, ShortSide} : Vec2{ShortSide, LongSide});
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  const Vec2 scale = screen / ReferenceResolution(screen);
  // A 1080 x 2400 screen gives ratios of 1 and 1.25; the smaller, 1, keeps the whole reference
  // visible.
  return MatchWidthOrHeight ? Lerp(scale.x, scale.y, *MatchWidthOrHeight) : std::min(scale.x, scale.y);
}

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  for (const Rect* rect = GetRect().Parent(); rect; rect = rect->Parent()) {
    if (rect->GetCanvas()) root = rect->GetCanvas();
  }
  return *root;
}

float Canvas::ScaleFactor() const { return Root().Scaler.ScaleFor(ScreenSize()); }

void Canvas::Refresh() {
  if (!IsRoot()) return;
  if (_space == Space::Screen) {
    const Vec2 screen = ScreenSize();
    const float scale = Scaler.ScaleFor(screen);
    GetObject().SetLocalScale(scale);
    GetObject().SetPosition({screen / 2.0f, 0});
    // Dividing by the scale cancels the object's own, so the scaled rectangle covers exactly the
    // screen.
    GetRect().SetSize(screen / scale);
  }
  GetRect().LayoutNow();
}

void Canvas::Assemble() {
  Element::Assemble();
  GetRect()._canvas = this;
  GetObject().SetLayer(UiLayer);
  Refresh();
}

void Canvas::OnEnable() { World::Get<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() { World::Get<CanvasSystem>().Remove(*this); }

}  // namespace Engine::Ui
