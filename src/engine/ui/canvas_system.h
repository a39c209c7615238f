#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/batch.h"

namespace Engine {
struct View;
}

namespace Engine::Ui {

class BatchRenderer;
class Canvas;
class Label;

// In pixels.
Vec2 ScreenSize();

// Lays out the running canvases at the end of each frame, and draws them when the renderer asks.
class CanvasSystem final : public System {
 public:
  CanvasSystem();
  ~CanvasSystem() override;

  Order GetOrder() const override { return Order::Canvas; }
  void EndFrame() override { LayOut(); }

  // These lay out first. They list the canvases that are sorted on their own, in drawing order, and their
  // result holds until the next call.
  const std::vector<const Canvas*>& ScreenCanvases();
  const std::vector<const Canvas*>& WorldCanvases(const View& view);

  // A frame's own work with no GL. The batch holds until the next call.
  const Batch& Collect(const std::vector<const Canvas*>& canvases);

  // For measuring how the labels stand out: what lies behind them, and where each is seen at all. Marked, all
  // is black but the labels, of which the n-th drawn is in LabelMark(n).
  enum class Labels { Drawn, Hidden, Marked };
  void SetLabels(Labels labels) {
    _labels = labels;
    if (labels == Labels::Marked) _markedLabels.clear();
  }
  static Color LabelMark(size_t index);
  // Of the last drawing that marked them.
  const std::vector<const Label*>& MarkedLabels() const { return _markedLabels; }

 private:
  friend class Canvas;

  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

  void LayOut();
  void DrawWorld(const View& view);
  void DrawOverlay(Vec2 size);

  std::vector<Canvas*> _canvases;  // In the order of enabling.
  std::vector<const Canvas*> _sorted;
  Batch _batch;
  std::unique_ptr<BatchRenderer> _renderer;
  Labels _labels = Labels::Drawn;
  std::vector<const Label*> _markedLabels;
};

}  // namespace Engine::Ui
