/*
 * Draws the texture over the whole box, tinted by the graphic's colour, or nothing when there is
 * no texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"

namespace Engine::Ui {

void RawImage::Paint(Painter& painter, const Box& box) {
  if (!_texture) return;
  // A texture stored top down needs v to run from 1 at the bottom to 0 at the top.
  const Box uv = _texture->IsBottomUp() ? Box{{0, 0}, {1, 1}} : Box{{0, 1}, {1, 0}};
  painter.Picture(box, *_texture, uv, PictureStyle{.Tint = GetColor(), .Radius = _radius});
}

}  // namespace Engine::Ui
