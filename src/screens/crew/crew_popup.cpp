/*
 * Shows the crew in one grid of limited places and two open-ended grids that end in an add button.
 * Build makes the grids, Show remembers the ship and subscribes, and from then on a change of
 * members runs SetCrewMemberSlots, which redraws the tiles from the crew service. The members are
 * not stored here, so the popup has no copy to hold in step.
 */
#include "screens/crew/crew_popup.h"

#include "screens/crew/cabin_stats_tile.h"
#include "screens/crew/crew_hire_popup.h"
#include "screens/crew/crew_looks.h"
#include "screens/services.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr int FixedColumns = 4;
constexpr int OpenColumns = 5;

}  // namespace

void CrewPopup::Build(Kit& ui) {
  BuildWindow(ui, "Crew", [&] {
    _cabinStatsTile = ui.View<CabinStatsTile>();
    ui.List({}, [&] {
      ui.CardColumn(
          [&] { _fixedSlots = ui.Grid(FixedColumns).Gap(0, Theme::Gap).Margin({.Top = Theme::SmallGap}); });
      BuildOpenList(ui, CrewMemberType::Seeker, "Seekers", "They fight for you on land");
      BuildOpenList(ui, CrewMemberType::Rower, "Rowers", "Strong arms for the oars");
    });
  });
}

void CrewPopup::BuildOpenList(Kit& ui, CrewMemberType role, std::string_view title,
                              std::string_view purpose) {
  // Creates the entry on first use. Map nodes stay where they are, so the reference holds when the
  // next role is added.
  OpenList& list = _openLists[role];
  const auto addNewTile = [&] {
    list.AddNewTile = ui.IconButton(Sprite{"shapes/plus"}, Tone::Go, CrewMemberTile::Size)
                          .Name("Add" + Enums::GetEnumName(role))
                          .AlignSelf(Ui::Align::Center)
                          .OnClick(*this, [this, role] { CrewHirePopup::Open(*this, role, *_ship); });
  };
  ui.CardColumn([&] {
    ui.Row([&] {
      ui.IconLabel(GetRoleIcon(role), Style::Heading, title);
      ui.Spacer();
      ui.Label(Style::Caption, purpose);
    });
    list.Tiles = ui.Grid(OpenColumns, addNewTile).Gap(Theme::SmallGap);
  });
}

void CrewPopup::Show(const Ship& ship) {
  // Stored before the slots are drawn, because SetCrewMemberSlots and the add buttons dereference
  // it.
  _ship = &ship;
  Crews().GetCrew().OnMembersChanged.Subscribe(*this, &CrewPopup::SetCrewMemberSlots);
  LeadershipSkill::SkillUpgraded.Subscribe(*this, &CrewPopup::OnSkillUpgraded);
  SetCrewMemberSlots();
}

void CrewPopup::SetCrewMemberSlots() {
  _cabinStatsTile->Set(*_ship);
  _fixedSlots.Clear();
  for (const CrewMemberType role : Enums::GetSingleSlotCrewMemberTypes()) SetFixedSlots(role, 1);
  for (const CrewMemberType role : Enums::GetDualSlotCrewMemberTypes()) SetFixedSlots(role, 2);
  // Runs once the places are filled, since Set and SetNull give out the names it compares.
  CrewMemberTile::NameApart(_fixedSlots);
  for (auto& [role, list] : _openLists) SetMultiSlots(role, list);
}

// Those who were hired first take the places.
void CrewPopup::SetFixedSlots(CrewMemberType role, size_t places) {
  const Crew::Members members = Crews().GetCrew().GetCrewMembersPlayerHaveByType(role);
  for (size_t place = 0; place < places; ++place) {
    CrewMemberTile& tile = _fixedSlots.Add();
    tile.SetCaption(Enums::GetPrettyEnumName(role));
    // With two places and one sailor, place 0 shows the sailor and place 1 stays empty. Sailors
    // beyond the last place are not drawn.
    if (place < members.size()) {
      tile.Set(*members[place]->CrewMemberPreset, *_ship);
    } else {
      tile.SetNull(role, *_ship);
    }
  }
}

void CrewPopup::SetMultiSlots(CrewMemberType role, OpenList& list) {
  list.Tiles.Show(
      Crews().GetCrew().GetCrewMembersPlayerHaveByType(role),
      [this](CrewMemberTile& tile, const auto& member) { tile.Set(*member->CrewMemberPreset, *_ship); });
  CrewMemberTile::NameApart(list.Tiles);
  // The button shares the grid with the tiles, so it is moved behind those just added.
  list.AddNewTile->SetAsLastSibling();
}

void CrewPopup::OnSkillUpgraded(LeadershipSkillType leadershipSkillType) {
  if (leadershipSkillType == LeadershipSkillType::AdditionalQuarters) _cabinStatsTile->UpdateStats();
}

}  // namespace Brinehold
