#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Flies an icon across the screen along a bent path. What these return is already playing.
namespace Brinehold::CurvedPathAnimation {

// It rocks on the way. With `randomizeCurveWidthFactor` the bend is of any width up to that, to either side.
Engine::Sequence Animate(Engine::Object& animationTarget, const Engine::Object& animationDestination,
                         float animationTime, float scale, Engine::Action callback = {},
                         float curveWidthFactor = 0.2f, Engine::Ease animationEase = Engine::Ease::InOutCubic,
                         bool randomizeCurveWidthFactor = true);
Engine::Sequence Animate(Engine::Object& animationTarget, std::vector<Engine::Vec3> path, float animationTime,
                         float scale, Engine::Action callback = {},
                         Engine::Ease animationEase = Engine::Ease::InOutCubic);

// The midpoint, pushed sideways in the plane of the screen, and the end.
std::vector<Engine::Vec3> GetPath(Engine::Vec3 arcStart, Engine::Vec3 arcEnd, float curveWidthFactor);

Engine::Sequence AnimateRotation(Engine::Object& animationTarget, float animationTime);
// Swells a little and comes back to 1.
Engine::Sequence AnimateScale(Engine::Object& animationTarget, float animationTime);
Engine::Tween AnimateScale(Engine::Object& animationTarget, float animationTime, float scale);

// Halfway, it lies `height` away from the straight line.
Engine::Vec3 SampleParabola(Engine::Vec3 start, Engine::Vec3 end, float height, float t,
                            Engine::Vec3 outDirection);

}  // namespace Brinehold::CurvedPathAnimation
