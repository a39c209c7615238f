#include "shell/kit/slab.h"

namespace Brinehold {
namespace {

constexpr float GlossInset = 9;
constexpr float GlossShare = 0.44f;  // Of the face's height.
constexpr Engine::Color GlossTop = Theme::White.WithAlpha(0.34f);
constexpr Engine::Color GlossBottom = Theme::White.WithAlpha(0.12f);

}  // namespace

void Slab::Paint(Ui::Painter& painter, const Ui::Box& box) {
  const Engine::Color tint = GetColor();
  const Ui::Box face = box.Inset({.Top = _sink, .Bottom = _form.Lip - _sink});
  if (_form.Lip > 0) {
    // It starts inside the face, so that its colour does not fringe the top edge.
    painter.Shape(box.Inset({.Top = _form.Lip}), {.Top = _shades.Lip * tint, .Radius = _form.Radius});
  }
  painter.Shape(face, {.Top = _shades.Face * tint, .Radius = _form.Radius});
  if (!_form.IsGlossy) return;

  const Ui::Box gloss = face.Expanded(-GlossInset).Part({{0, 1 - GlossShare}, {1, 1}});
  painter.Shape(gloss,
                {.Top = GlossTop * tint, .Bottom = GlossBottom * tint, .Radius = _form.Radius - GlossInset});
}

}  // namespace Brinehold
