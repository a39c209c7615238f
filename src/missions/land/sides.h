#pragma once

namespace Brinehold {

// The player numbers of a land battle.
inline constexpr int PlayerIndex = 0;
inline constexpr int EnemyIndex = 1;

}  // namespace Brinehold
