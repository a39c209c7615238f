#pragma once

namespace Brinehold {

// Whether another passenger fits aboard. If not, the player is told so.
bool CheckSpaceInCabin();

}  // namespace Brinehold
