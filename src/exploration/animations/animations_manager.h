#pragma once

#include "engine/core/math.h"

namespace Brinehold {

// The effects that end an activity. Each removes itself.
namespace AnimationsManager {

void ShowWaterSplashEffect(Engine::Vec3 position, float scale);
void ShowWhitePuffEffect(Engine::Vec3 position);

}  // namespace AnimationsManager

}  // namespace Brinehold
