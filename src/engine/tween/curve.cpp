/*
 * Walks a path at an even pace by measuring it first. The constructor adds up the lengths of short
 * straight steps along the path, and At looks a distance up in that table and turns it back into a
 * place for AtPlace.
 */
#include "engine/tween/curve.h"

#include <glm/gtx/spline.hpp>
#include <utility>

namespace Engine {
namespace {

constexpr size_t SamplesPerSpan = 16;

}  // namespace

Curve::Curve(std::vector<Vec3> points, PathType type) : _points(std::move(points)), _type(type) {
  // If one point is left, there are no samples, the length is 0 and At returns that point without
  // calling AtPlace, which needs two.
  _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
  Vec3 last = _points.at(0);
  const size_t samples = (_points.size() - 1) * SamplesPerSpan;
  _distances.reserve(samples + 1);
  _distances.push_back(0);
  for (size_t i = 1; i <= samples; ++i) {
    const Vec3 next = AtPlace(static_cast<float>(i) / SamplesPerSpan);
    _distances.push_back(_distances.back() + glm::distance(std::exchange(last, next), next));
  }
}

Vec3 Curve::At(float share) const {
  const float distance = Clamp01(share) * Length();
  const auto after = std::upper_bound(_distances.begin(), _distances.end(), distance);
  if (after == _distances.end()) return _points.back();
  const auto sample = static_cast<float>(after - 1 - _distances.begin());
  return AtPlace((sample + InverseLerp(after[-1], *after, distance)) / SamplesPerSpan);
}

Vec3 Curve::AtPlace(float place) const {
  // The end of the path belongs to the last span: with three points, place 2 gives i = 1 and t =
  // 1.
  const size_t i = std::min(static_cast<size_t>(place), _points.size() - 2);
  const float t = place - static_cast<float>(i);
  const Vec3 from = _points[i], to = _points[i + 1];
  if (_type == PathType::Linear) return Lerp(from, to, t);
  // Beyond its ends the curve runs straight on.
  const Vec3 before = i > 0 ? _points[i - 1] : 2.0f * from - to;
  const Vec3 after = i + 2 < _points.size() ? _points[i + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, t);
}

}  // namespace Engine
