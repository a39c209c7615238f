/*
 * Lets the player hire and manage the crew of a single role. Show stores the role and the ship,
 * and ListMembers then fills the whole popup from them. A tap on a tile marks it and fills the
 * details card; a trade made there raises OnTrade, which leads back to ListMembers, so the
 * selection ends with each trade.
 */
#include "screens/crew/crew_hire_popup.h"

#include "screens/crew/cabin_stats_tile.h"
#include "screens/crew/crew_looks.h"
#include "screens/crew/crew_member_details_tile.h"
#include "screens/crew/crew_member_stats_tooltip.h"
#include "screens/services.h"
#include "shell/popups/popup_manager.h"

namespace Brinehold {
namespace {

constexpr int Columns = 5;
constexpr float DetailsHeight = 470;
constexpr float RoleIconSize = 220;
constexpr size_t CanoneerPlaces = 2;
constexpr char NobodyForHireText[] = "There is nobody more to hire.";
constexpr char GunsMannedText[] = "Both places at the guns are taken.";

// For other roles this is false at once. With one Canoneer aboard hiring stays open, with two it
// closes.
bool AreTheGunsManned(CrewMemberType role) {
  return role == CrewMemberType::Canoneer &&
         Crews().GetCrew().GetCrewMembersPlayerHaveByType(role).size() >= CanoneerPlaces;
}

// An officer is one of a kind; of the other roles there are many alike.
Crew::Presets CandidatesFor(CrewMemberType role) {
  const Crew& crew = Crews().GetCrew();
  switch (role) {
    case CrewMemberType::Canoneer:
      // Leaves the list empty once both places are taken. Otherwise Canoneers fall through to the
      // full list of their role, like Seekers and Rowers.
      if (AreTheGunsManned(role)) return {};
      [[fallthrough]];
    case CrewMemberType::Seeker:
    case CrewMemberType::Rower:
      return crew.GetCrewMembersByTypeFromAll(role);
    default:
      return crew.GetAvailableCrewMembersByType(role);
  }
}

}  // namespace

void CrewHirePopup::Open(const Engine::Owner& requester, CrewMemberType crewMemberType, const Ship& ship) {
  // The ship is captured by reference and then kept as a pointer, so it must outlive the popup's
  // use of it.
  PopupManager::Show<CrewHirePopup>(
      requester, [crewMemberType, &ship](CrewHirePopup& popup) { popup.Show(crewMemberType, ship); });
}

void CrewHirePopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    _cabinStatsTile = ui.View<CabinStatsTile>();
    ui.List({}, [&] {
      _owned = BuildRoster(ui, "Aboard", "CrewMembersList", "Nobody has this job yet.");
      _available = BuildRoster(ui, "For hire", "AvailableCrewList", NobodyForHireText);
    });
    ui.Stack([&] { BuildDetails(ui); }).MinHeight(DetailsHeight);
  });
  _crewMemberStatsTooltip = ui.View<CrewMemberStatsTooltip>();
}

CrewHirePopup::Roster CrewHirePopup::BuildRoster(Kit& ui, std::string_view title, std::string_view name,
                                                 std::string_view noContent) {
  Roster roster;
  ui.Column([&] {
      ui.Row([&] {
          ui.Label(Style::Heading, title);
          ui.Divider().Grow();
        }).Gap(Theme::Gap);
      // Built along with the grid; ListMembers shows it only while the roster has no tiles.
      roster.NoContent = ui.Label(Style::Hint, noContent);
      roster.Tiles = ui.Grid(Columns).Name(name).Gap(Theme::SmallGap);
    }).Gap(Theme::SmallGap);
  return roster;
}

// The invitation keeps the card's place, so that the portraits do not move when one is tapped.
void CrewHirePopup::BuildDetails(Kit& ui) {
  _invitation = ui.CardColumn([&] {
                    _roleIcon = ui.Icon({}, RoleIconSize).AlignSelf(Ui::Align::Center);
                    ui.Label(Style::Hint, "Tap a portrait to meet the sailor.");
                  }).Justify(Ui::Align::Center);
  _detailsTile = ui.View<CrewMemberDetailsTile>();
  // OnTrade also comes when the player confirms the notice about a full cabin, so a new listing
  // does not mean that anything was traded.
  _detailsTile->OnTrade.Subscribe(*this, &CrewHirePopup::ListMembers);
  _detailsTile->OnInfoClicked.Subscribe(*this, &CrewHirePopup::ShowStatsTooltip);
}

void CrewHirePopup::Show(CrewMemberType crewMemberType, const Ship& ship) {
  _crewMemberType = crewMemberType;
  _ship = &ship;
  SetTitle(Enums::GetPrettyEnumName(crewMemberType));
  _roleIcon->SetSprite(GetRoleIcon(crewMemberType));
  ListMembers();
}

void CrewHirePopup::ListMembers() {
  _cabinStatsTile->Set(*_ship);
  // The card may still hold a member who has just been sold, so it is emptied before the tiles are
  // filled again.
  _detailsTile->Clear();
  ListOwned();
  ListAvailable();
  // The counts are right only after both rosters have been filled.
  for (Roster* roster : {&_owned, &_available}) roster->NoContent->SetActive(roster->Tiles.Count() == 0);
  // The roster for hire can be empty for two reasons, and the text gives the one that applies.
  _available.NoContent->SetText(AreTheGunsManned(_crewMemberType) ? GunsMannedText : NobodyForHireText);
  // Comes last because it goes over the tiles just listed. With null it unmarks them all and puts
  // the invitation where the card was.
  Select(nullptr);
}

void CrewHirePopup::ListOwned() {
  const Crew::Members members = Crews().GetCrew().GetCrewMembersPlayerHaveByType(_crewMemberType);
  _owned.Tiles.Show(members, [this](CrewMemberTile& tile, const std::shared_ptr<CrewMember>& member) {
    // The handler holds its own shared pointer, so the member stays alive for a later tap although
    // the list above ends with this method.
    tile.Set(*member->CrewMemberPreset, *_ship, [this, &tile, member] {
      Select(&tile);
      _detailsTile->SetOwned(member);
    });
  });
  CrewMemberTile::NameApart(_owned.Tiles);
}

void CrewHirePopup::ListAvailable() {
  _available.Tiles.Show(CandidatesFor(_crewMemberType),
                        [this](CrewMemberTile& tile, const CrewMemberPreset* preset) {
                          tile.SetPrice(preset->price);
                          // Here the handler holds a bare pointer, so the preset must outlive the
                          // tile.
                          tile.Set(*preset, *_ship, [this, &tile, preset] {
                            Select(&tile);
                            _detailsTile->SetAvailable(*preset);
                          });
                        });
}

void CrewHirePopup::Select(const CrewMemberTile* selected) {
  // The invitation and the card take turns: a selection hides the first, and the tap handler then
  // fills the second.
  _invitation->SetActive(!selected);
  for (Roster* roster : {&_owned, &_available}) {
    // Going through both rosters lets a tap in one unmark a tile in the other.
    for (const auto& tile : roster->Tiles) tile->SetSelected(tile.Get() == selected);
  }
}

void CrewHirePopup::ShowStatsTooltip(const CrewMemberPreset& preset, Engine::Vec3 position) {
  _crewMemberStatsTooltip->ShowTooltip(preset.characterClass, preset.stats, position,
                                       *GetObject().Get<Ui::Rect>());
}

}  // namespace Brinehold
