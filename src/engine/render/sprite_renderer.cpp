/*
 * Turns a sprite into one quad among the draw list's effects, unless it lies outside the view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace Engine {

void SpriteRenderer::Submit(DrawList& list) {
  const Object& object = GetObject();
  const View& view = list.GetView();
  const Vec3 centre = object.Position();
  const Vec2 half = Size * Vec2(object.Scale()) / 2.0f;
  // Half the diagonal holds the quad whichever way it is turned: 6 by 8 metres at scale 1 gives 5.
  const float reach = glm::length(half);
  if (!view.Volume.Touches({centre - reach, centre + reach})) return;

  const Vec3 right = FacesCamera ? view.Right : object.Right();
  const Vec3 up = FacesCamera ? view.Up : object.Up();
  list.BeginEffect(Picture.get(), centre, Order);
  list.AddQuad({CornersAround(centre, right * half.x, up * half.y), Tint, Shape, Radiance, UvMin, UvMax});
}

}  // namespace Engine
