/*
 * Reads and sets the clock of the current world, so each call throws while there is none.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace Engine::Time {

float Delta() { return World::Current().GetClock().Delta; }
float UnscaledDelta() { return World::Current().GetClock().UnscaledDelta; }
double Now() { return World::Current().GetClock().Now; }
double UnscaledNow() { return World::Current().GetClock().UnscaledNow; }
int64_t FrameCount() { return World::Current().GetClock().Frame; }
float Scale() { return World::Current().GetClock().Scale; }
// A negative scale counts as 0: game time can stop but not run backwards.
void SetScale(float scale) { World::Current().GetClock().Scale = std::max(scale, 0.0f); }

}  // namespace Engine::Time
