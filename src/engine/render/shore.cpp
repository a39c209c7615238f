#include "engine/render/shore.h"

#include "engine/render/coastline.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// How far from the surface the surf starts to fade and is gone, as shares of the coast's breadth.
constexpr float FadeStart = 0.1f;
constexpr float FadeEnd = 0.3f;

}  // namespace

Shore::Shore(float radius) : Shore(Coastline::Round(radius)) {}

void Shore::Submit(DrawList& list) {
  if (_coast->PartCount() == 0) return;
  Mat4 flattened = GetObject().LocalToWorld();
  const float height = std::abs(flattened[3].y);
  for (int column = 0; column < Mat4::length(); ++column) flattened[column].y = 0;

  const Bounds bounds = _coast->PartBounds().front().Transformed(flattened);
  const float breadth = std::max(bounds.Size().x, bounds.Size().z);
  const float strength = InverseLerp(FadeEnd * breadth, FadeStart * breadth, height);
  if (strength <= 0 || !list.GetView().Volume.Touches(bounds)) return;

  PartRecord record{.Paint = Colors::White.WithAlpha(strength)};
  record.SetPlace(flattened);
  list.AddMesh({.Queue = DrawQueue::Shore, .Shape = _coast.get()}, {&record, 1}, bounds.Center());
}

}  // namespace Engine
