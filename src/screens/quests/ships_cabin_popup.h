#pragma once

#include "screens/quests/passenger_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"
#include "state/data/avatar_info.h"

namespace Brinehold {

class CabinStatsTile;
class Ship;

// The passengers aboard. One can be put ashore, which gives up their quest.
class ShipsCabinPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::ShipsCabin;

  ShipsCabinPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(const Ship& ship, const std::vector<AvatarInfo>& avatars);

 private:
  void ListPassengers();
  void AskToRemove(const std::string& passengerId);

  Ref<CabinStatsTile> _cabinStatsTile;
  TileList<PassengerTile> _passengerTiles;
  const Ship* _ship = nullptr;
  std::vector<AvatarInfo> _avatars;
};

}  // namespace Brinehold
