#pragma once

#include "missions/land/units/base_unit.h"

namespace Brinehold {

// Gives the unit its looks for the turn: a ring at its feet under `highlighter`, and a sign over its head.
void AddUnitMarks(BaseUnit& unit, UnitFigure& figure, Engine::Object& highlighter, bool isPlayers);

}  // namespace Brinehold
