#pragma once

// The game's scenes, by the numbers under which they are loaded.
namespace Brinehold::SceneIndex {

inline constexpr int Loading = 0;
inline constexpr int Archipelago = 1;
inline constexpr int Exploration = 2;
inline constexpr int MapSaga = 3;
inline constexpr int SeaBattle = 4;
inline constexpr int LandBattle = 5;
inline constexpr int Tutorial = 6;

}  // namespace Brinehold::SceneIndex
