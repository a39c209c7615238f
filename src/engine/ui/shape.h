#pragma once

#include "engine/ui/fillable.h"

namespace Engine::Ui {

// A rounded rectangle. The graphic's colour multiplies the style's fill, and its alpha the border too.
// Partly filled, it gets shorter and keeps its round ends.
class Shape : public Fillable {
 public:
  explicit Shape(const ShapeStyle& style = {}) : Style(style) {}
  // Plain: SetColor replaces this colour.
  explicit Shape(Color color, float radius = 0) : Style{.Radius = radius} { SetColor(color); }

  void Paint(Painter& painter, const Box& box) override;

  ShapeStyle Style;
};

}  // namespace Engine::Ui
