/*
 * Declares a popup that shows one role in two rosters of the same shape, with one details card
 * shared between them. Build creates the views that Show then fills, so it has to run first.
 */
#pragma once

#include "screens/crew/crew_member_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"

namespace Brinehold {

class CabinStatsTile;
class CrewMemberDetailsTile;
class CrewMemberStatsTooltip;

// One role: those aboard, those for hire, and the card of whoever was tapped last.
class CrewHirePopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::CrewHire;

  static void Open(const Engine::Owner& requester, CrewMemberType crewMemberType, const Ship& ship);

  CrewHirePopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(CrewMemberType crewMemberType, const Ship& ship);

 private:
  struct Roster {
    TileList<CrewMemberTile> Tiles;
    Ref<Ui::Label> NoContent;
  };

  static Roster BuildRoster(Kit& ui, std::string_view title, std::string_view name,
                            std::string_view noContent);
  void BuildDetails(Kit& ui);

  // Refills both rosters, empties the card and drops the selection; the next two methods each fill
  // just their own tiles.
  void ListMembers();
  void ListOwned();
  void ListAvailable();
  // Null for nobody.
  void Select(const CrewMemberTile* selected);
  void ShowStatsTooltip(const CrewMemberPreset& preset, Engine::Vec3 position);

  Ref<CabinStatsTile> _cabinStatsTile;
  Roster _owned;
  Roster _available;
  Ref<Engine::Object> _invitation;
  Ref<Ui::Image> _roleIcon;
  Ref<CrewMemberDetailsTile> _detailsTile;
  Ref<CrewMemberStatsTooltip> _crewMemberStatsTooltip;
  // Only a starting value, which Show replaces before it lists anyone.
  CrewMemberType _crewMemberType = CrewMemberType::Medic;
  // Borrowed, and null until Show. ListMembers dereferences it unchecked, so it must not run
  // earlier.
  const Ship* _ship = nullptr;
};

}  // namespace Brinehold
