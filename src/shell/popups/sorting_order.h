#pragma once

// The layers of the interface, from the back to the front.
namespace Brinehold::SortingOrder {

inline constexpr int Hud = 10;
inline constexpr int MiniGame = 20;
inline constexpr int Popups = 50;
inline constexpr int TopBarWithPopups = 100;
inline constexpr int PopupOverTopBar = 150;
inline constexpr int Tooltip = 200;
inline constexpr int RewardsView = 500;
inline constexpr int TopBarWithRewardsView = 1000;
inline constexpr int Toasts = 1100;
inline constexpr int SceneFade = 2000;
inline constexpr int Services = 3000;  // Adverts, the consent form, the store's sheet.

}  // namespace Brinehold::SortingOrder
