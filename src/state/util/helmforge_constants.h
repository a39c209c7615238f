/*
 * Gives the scene layers the numbers 0 to 19, each used once. They are indices and not bits, so
 * they can't be combined directly: Clickable | Water is 3 | 4 = 7, which is IslandVisibilityRange.
 */
#pragma once

// The game's scene layers. Engine::MaskOf makes a mask of them.
namespace Brinehold::HelmforgeConstants::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Clickable = 3;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int PlayerShip = 6;
inline constexpr int IslandVisibilityRange = 7;
inline constexpr int ExplorationActivity = 8;
inline constexpr int ActivityDetector = 9;
inline constexpr int EnemyShip = 10;
inline constexpr int MiniGameView = 11;
inline constexpr int Island = 12;
inline constexpr int Bay = 13;
inline constexpr int Card = 14;
inline constexpr int CannonBall = 15;
inline constexpr int Collectable = 16;
inline constexpr int Unit = 17;
inline constexpr int Cell = 18;
inline constexpr int Border = 19;

}  // namespace Brinehold::HelmforgeConstants::Layers
