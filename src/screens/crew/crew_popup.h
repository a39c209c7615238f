#pragma once

#include <map>

#include "screens/crew/crew_member_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"

namespace Brinehold {

class CabinStatsTile;

// Who serves aboard: the roles with fixed places, then all the seekers and rowers. It follows every change.
class CrewPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Crew;

  CrewPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(const Ship& ship);

 private:
  // A role with any number of members, followed by the button that hires another.
  struct OpenList {
    TileList<CrewMemberTile> Tiles;
    Ref<Engine::Object> AddNewTile;
  };

  void BuildOpenList(Kit& ui, CrewMemberType role, std::string_view title, std::string_view purpose);
  void SetCrewMemberSlots();
  void SetFixedSlots(CrewMemberType role, size_t places);
  void SetMultiSlots(CrewMemberType role, OpenList& list);
  void OnSkillUpgraded(LeadershipSkillType leadershipSkillType);

  Ref<CabinStatsTile> _cabinStatsTile;
  TileList<CrewMemberTile> _fixedSlots;
  std::map<CrewMemberType, OpenList> _openLists;
  const Ship* _ship = nullptr;
};

}  // namespace Brinehold
