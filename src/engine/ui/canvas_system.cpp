/*
 * Turns the enabled canvases into batches for the renderer. Each of the two drawing events lays
 * out, lists the canvases of its kind in drawing order, walks them to paint their graphics into
 * one batch, and draws that. The list and the batch are members that each pass refills, so a
 * result must be used before the next pass.
 */
#include "engine/ui/canvas_system.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/batch_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_system.h"
#include "platform/device.h"

namespace Engine::Ui {
namespace {

// After all that do not come later. Unlike a stable sort, this needs no memory of its own.
template <typename ComesBefore>
void InsertSorted(std::vector<const Canvas*>& sorted, const Canvas* canvas, ComesBefore comesBefore) {
  // Equal orders keep the order of enabling: a second canvas of order 0 goes into 0, 5 between the
  // two.
  sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), canvas, comesBefore), canvas);
}

bool IsSeen(const Canvas& canvas, const View& view) {
  // Generous, for what sticks out of the canvas's own rectangle.
  const Box box = canvas.GetRect().LastBounds();
  const Box reach = box.Expanded(std::max(box.Width(), box.Height()));
  const Bounds bounds{{reach.Min, 0}, {reach.Max, 0}};
  const Object& object = canvas.GetObject();
  // An empty box gives nothing to test against the view, so then the layer alone decides.
  return view.ShowsLayer(object.Layer()) &&
         (box.IsEmpty() || view.Volume.Touches(bounds.Transformed(object.LocalToWorld())));
}

// From pixels to the device's -1 to 1, flattening whatever is turned out of the screen.
Mat4 ScreenProjection(Vec2 size) {
  // The last column is the shift: at a width of 1080, x = 0 becomes -1, 540 becomes 0 and 1080
  // becomes 1.
  return {{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
}

}  // namespace

Vec2 ScreenSize() {
  const IScreen& screen = CurrentDevice().Screen;
  // A side of 0 would make a canvas's scale 0, and Canvas::Refresh divides by it.
  return {std::max(screen.Width(), 1), std::max(screen.Height(), 1)};
}

CanvasSystem::CanvasSystem() : _renderer(std::make_unique<BatchRenderer>()) {
  World::Get<PointerSystem>();
  Renderer& renderer = World::Get<Renderer>();
  renderer.DrawingWorld.Subscribe(*this, &CanvasSystem::DrawWorld);
  renderer.DrawingOverlay.Subscribe(*this, &CanvasSystem::DrawOverlay);
}

// Defined here because the header only declares BatchRenderer, which unique_ptr must see whole to
// delete.
CanvasSystem::~CanvasSystem() = default;

const std::vector<const Canvas*>& CanvasSystem::ScreenCanvases() {
  LayOut();
  _sorted.clear();
  for (const Canvas* canvas : _canvases) {
    if (!canvas->IsSortedOnItsOwn() || !canvas->IsOnScreen()) continue;
    InsertSorted(_sorted, canvas,
                 [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  }
  return _sorted;
}

const std::vector<const Canvas*>& CanvasSystem::WorldCanvases(const View& view) {
  LayOut();
  _sorted.clear();
  const auto rank = [&](const Canvas* canvas) {
    // Within one order the farther comes first: depths of 10 and 4 rank as -10 and -4. Leaving out
    // the camera's own position shifts all depths alike, so the order stays right.
    return std::pair{canvas->SortingOrder(), -glm::dot(canvas->GetObject().Position(), view.Forward)};
  };
  for (const Canvas* canvas : _canvases) {
    if (!canvas->IsSortedOnItsOwn() || canvas->IsOnScreen() || !IsSeen(*canvas, view)) continue;
    InsertSorted(_sorted, canvas, [&](const Canvas* a, const Canvas* b) { return rank(a) < rank(b); });
  }
  return _sorted;
}

Color CanvasSystem::LabelMark(size_t index) {
  const auto number = static_cast<uint32_t>(index + 1);
  // Full red tells a label from the black around it; green and blue hold the high and low byte.
  // Index 299 is number 300, which gives 1 and 44.
  return {1, static_cast<float>(number >> 8 & 0xFF) / 255, static_cast<float>(number & 0xFF) / 255, 1};
}

const Batch& CanvasSystem::Collect(const std::vector<const Canvas*>& canvases) {
  _batch.Clear();
  for (const Canvas* canvas : canvases) {
    CanvasWalk::Run(*canvas, [&](Rect& rect, const Inherited& inherited) {
      // Opacity is only ever multiplied by alphas of 0 to 1 on the way down, so nothing below can
      // show either.
      if (inherited.Opacity <= 0) return false;
      Graphic* graphic = rect.GetGraphic();
      if (!graphic || !graphic->IsEnabled()) return true;
      Painter::Surroundings surroundings{rect.GetObject().LocalToWorld(), inherited.Clip, inherited.Opacity,
                                         inherited.IsGrey || graphic->IsGrey()};
      const auto* label = _labels == Labels::Drawn ? nullptr : dynamic_cast<const Label*>(graphic);
      // True, not false: what hangs under a hidden label is still drawn.
      if (label && _labels == Labels::Hidden) return true;
      if (_labels == Labels::Marked) {
        surroundings.Mark = label ? LabelMark(_markedLabels.size()) : Colors::Black;
        // Added after its mark was made, so the mark's index is the label's place in this list.
        // Only SetLabels clears the list, so numbering runs on from one batch to the next.
        if (label) _markedLabels.push_back(label);
      }
      Painter painter{_batch, surroundings};
      graphic->Paint(painter, rect.LastBounds());
      return true;
    });
  }
  return _batch;
}

void CanvasSystem::LayOut() {
  for (Canvas* canvas : _canvases) canvas->Refresh();
}

void CanvasSystem::DrawWorld(const View& view) {
  _renderer->Draw(Collect(WorldCanvases(view)), view.ViewProjection);
}

void CanvasSystem::DrawOverlay(Vec2 size) {
  _renderer->Draw(Collect(ScreenCanvases()), ScreenProjection(size));
}

}  // namespace Engine::Ui
