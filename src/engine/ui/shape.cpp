/*
 * Tints a copy of the style, so repeated painting never compounds the colour, and draws it into
 * the filled share of the box.
 */
#include "engine/ui/shape.h"

namespace Engine::Ui {

void Shape::Paint(Painter& painter, const Box& box) {
  ShapeStyle style = Style;
  style.Top = style.Top * GetColor();
  style.Bottom = style.Bottom * GetColor();
  style.BorderColor.A *= GetColor().A;
  style.Sweep *= Sweep();
  painter.Shape(box.Part(FilledShare()), style);
}

}  // namespace Engine::Ui
