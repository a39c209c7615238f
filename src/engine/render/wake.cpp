/*
 * Keeps a list of points where the object has been and draws them as a ribbon that widens and
 * ages. LateUpdate drops spent points, moves the last point along with the object and leaves a
 * copy behind at intervals. Submit rebuilds the mesh from that list, and only when some point
 * still shows.
 */
#include "engine/render/wake.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// Lengths are in beams.
constexpr float PointSpacing = 0.5f;
constexpr float LongestStep = 8;
constexpr float StartHalfWidth = 0.62f;
constexpr float EndHalfWidth = 1.7f;
constexpr float WideningForEachBeam = 0.22f;
constexpr float FullSpeed = 0.6f;  // For each second.

constexpr float StrengthRate = 4;  // For each second.

}  // namespace

void Wake::Shift(Vec3 offset) {
  for (Point& point : _points) point.Position += Flattened(offset);
}

void Wake::LateUpdate() {
  const float delta = Time::Delta();
  // The speed below is a distance divided by this, so a frame in which no time passes changes
  // nothing.
  if (delta <= 0) return;
  for (Point& point : _points) point.Age += delta;
  // One spent point stays, so that the tail fades instead of snapping off.
  while (_points.size() > 2 && _points[1].Age >= Lifetime) _points.erase(_points.begin());

  const Vec3 position = Flattened(GetObject().Position());
  const float beam = WorldBeam();
  if (_points.empty() || glm::distance(position, _points.back().Position) > LongestStep * beam) {
    // Two points at once, because the spacing test below reads the last but one. The loop above
    // never leaves fewer than two either.
    _points.assign(2, {position});
  }

  Point& head = _points.back();
  const float speed = glm::distance(position, head.Position) / delta;
  const float wanted = IsEmitting ? InverseLerp(0, FullSpeed * beam, speed) : 0;
  // The head is rewritten with age 0 each time, so only points behind it grow old. With a beam of
  // 3.5 the wanted strength is full at 2.1 a second, and going from none to full takes a quarter
  // of a second.
  head = {position, 0, MoveTowards(head.Strength, wanted, StrengthRate * delta)};
  if (glm::distance(position, _points[_points.size() - 2].Position) > PointSpacing * beam) {
    // The copy becomes the new head, and the point it was copied from stays put from now on.
    _points.push_back(_points.back());
  }
}

void Wake::OnDisable() {
  // With no points left, the next LateUpdate begins a new trail at the object instead of joining
  // it to the old one.
  _points.clear();
  Drawable::OnDisable();
}

void Wake::Submit(DrawList& list) {
  const auto isVisible = [&](const Point& point) { return point.Strength > 0 && point.Age < Lifetime; };
  if (std::none_of(_points.begin(), _points.end(), isVisible)) return;
  // Built before the view test, since the bounds come from the mesh.
  BuildRibbon();
  const Bounds& bounds = _mesh.PartBounds().front();
  if (!list.GetView().Volume.Touches(bounds)) return;

  PartRecord record;
  record.SetPlace(Mat4(1));
  list.AddMesh({.Queue = DrawQueue::Wake, .Shape = &_mesh}, {&record, 1}, bounds.Center());
}

void Wake::BuildRibbon() {
  _ribbon.Clear();
  const float beam = WorldBeam();
  float behind = 0;
  // From the head to the tail, so that the distance behind the head adds up along the way.
  for (size_t i = _points.size(); i-- > 0;) {
    const Point& point = _points[i];
    const Vec3 ahead = _points[std::min(i + 1, _points.size() - 1)].Position;
    // Two points back, because just after a copy was left the head and the point before it
    // coincide and would give no direction.
    const Vec3 astern = _points[i - std::min<size_t>(i, 2)].Position;
    behind += glm::distance(point.Position, ahead);

    // It spreads with age, but a slow ship's no faster than a narrow V.
    const float age = Clamp01(point.Age / Lifetime);
    // With a beam of 3.5, a point of half its lifetime and 7 behind the head may be 4.06 by age
    // but 2.17 + 1.54 = 3.71 by distance, and gets 3.71.
    const float halfWidth = std::min(Lerp(StartHalfWidth, EndHalfWidth, age) * beam,
                                     StartHalfWidth * beam + WideningForEachBeam * behind);
    const Vec3 side = glm::cross(Axis::Up, Normalized(ahead - astern)) * halfWidth;
    const PackedColor tint = Pack(Colors::White.WithAlpha(point.Strength));

    // A middle vertex keeps the pattern straight where the ribbon widens.
    const auto row = static_cast<uint32_t>(_ribbon.Vertices.size());
    for (const float across : {-1.0f, 0.0f, 1.0f})
      _ribbon.Add({point.Position + side * across, {across, age}, tint});
    if (row == 0) continue;
    // The row before holds row - 3 to row - 1, and both quads share the middle vertices row - 2
    // and row + 1.
    _ribbon.AddQuad(row - 3, row - 2, row + 1, row);
    _ribbon.AddQuad(row - 1, row - 2, row + 1, row + 2);
  }
  _mesh.SetGeometry(_ribbon);
}

}  // namespace Engine
