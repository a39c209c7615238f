#pragma once

#include "engine/scene/routines.h"

namespace Hexmarch {

// Waits for a routine of another component, which may be destroyed meanwhile.
inline Engine::Until EndOf(Engine::RoutineHandle routine) {
  return {[routine] { return !routine.IsRunning(); }};
}

}  // namespace Hexmarch
