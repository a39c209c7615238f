#pragma once

// The game's scenes, by the numbers under which they are loaded.
namespace Brinehold::SceneIndex {

inline constexpr int Loading = 0;
inline constexpr int Archipelago = 1;  // The hub.
inline constexpr int Game = 2;         // The exploration map.
inline constexpr int MapSaga = 3;
inline constexpr int MissionSeaBattle = 4;
inline constexpr int MissionLandBattle = 5;
inline constexpr int Tutorial = 6;  // The first voyage.

}  // namespace Brinehold::SceneIndex
