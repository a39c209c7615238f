/*
 * Shows the briefing of a mission and starts it. ShowPopup stores the mission, its objectives and
 * its enemies, then fills the picture, the tiles and the cost from them. A press of the button
 * runs the checks for ammo, crew and energy, and when all pass it requests the launch, takes the
 * cost, saves and closes. ShowPopup must come before LaunchMission, which reads the stored
 * mission.
 */
#include "missions/launch/mission_popup.h"

#include "missions/launch/extra_energy_popup.h"
#include "missions/launch/missions_launcher.h"
#include "missions/saga_service.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/save/save_manager.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

constexpr char NoAmmoTitle[] = "Warning";
constexpr char NoAmmoMessage[] = "You don't have enough Ammo to fight. Go to Archipelago to fill";
constexpr int AmmoPerBattle = 1;

struct BattleLook {
  const char* Picture;
  const char* Icon;
  const char* Name;
};
constexpr BattleLook SeaBattleLook{"missions/sea_battle", "icons/ship", "Sea battle"};
constexpr BattleLook LandBattleLook{"missions/land_battle", "icons/swords", "Land battle"};

constexpr float PictureAspect = 960.0f / 440;
constexpr float LaunchButtonWidth = 560;

}  // namespace

void MissionPopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    BuildPicture(ui);
    _objectiveTiles = ui.Column().Name("ObjectivesContainer").Gap(Theme::SmallGap);
    BuildLaunchButton(ui);
  });
}

void MissionPopup::BuildPicture(Kit& ui) {
  ui.Seascape([&] {
      _missionIcon = ui.Image().Name("MissionIcon").Fill();
      _missionKind = ui.Chip().Anchor(Ui::Anchor::TopLeft, {Theme::SmallGap, -Theme::SmallGap});
    }).Aspect(PictureAspect);
  // Cover fills the whole frame and crops what does not fit, rather than leaving bars.
  _missionIcon->SetFit(Ui::Image::Fit::Cover);
}

void MissionPopup::BuildLaunchButton(Kit& ui) {
  _launchMissionButton = ui.Button("Launch", Tone::Go, ButtonSize::Large)
                             .Name("LaunchMissionButton")
                             .MinWidth(LaunchButtonWidth)
                             .Margin({.Top = Theme::SmallGap})
                             .AlignSelf(Ui::Align::Center)
                             .OnClick(*this, &MissionPopup::LaunchMission);
  // Built inside the button's face, so the price sits beside the word and is part of the button.
  _cost = Kit{_launchMissionButton->Face()}.IconLabel({}, Style::Button).Margin({.Left = Theme::Gap});
}

void MissionPopup::ShowPopup(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                             std::optional<LandMissionEnemiesData> enemiesData) {
  // Kept as members because the launch happens later, on a click.
  _currentMission = std::move(mission);
  _missionObjectivesData = std::move(objectives);
  _landMissionEnemiesData = std::move(enemiesData);

  const bool isOnLand = _currentMission->GetMissionType() == MissionType::LandBattle;
  const BattleLook& look = isOnLand ? LandBattleLook : SeaBattleLook;
  _missionIcon->SetSprite(Sprite{look.Picture});
  _missionKind->SetIcon(Sprite{look.Icon});
  _missionKind->SetText(look.Name);

  SetTitle(_currentMission->MissionName());
  _objectiveTiles.Show(_missionObjectivesData, [&](MissionObjectiveTile& tile, const MissionObjective& goal) {
    // The mission remembers what was achieved, so an objective already earned is ticked in the
    // briefing.
    tile.Setup(goal, _currentMission->IsObjectiveAchieved(goal.ObjectiveId));
  });
  ShowCost();
}

void MissionPopup::ShowCost() {
  // A mission that uses ammo shows one unit of it; others show their energy cost. At zero the
  // label is hidden, so a free mission shows no price.
  const int amount = UsesAmmo() ? AmmoPerBattle : _currentMission->MissionCost();
  _cost->SetActive(amount > 0);
  _cost->SetIcon(Sprite{UsesAmmo() ? "stats/ammo" : "currency/energy"});
  _cost->SetText(std::to_string(amount));
}

void MissionPopup::LaunchMission() {
  // A launch during another scene change would be paid for and never happen.
  if (SceneLoader::Instance().IsLoading()) return;
  // Stops at the first check that fails, so the player sees one message at a time. Nothing has
  // been taken at this point.
  if (!CheckAmmo() || !CheckCrew() || !CheckEnergy()) return;

  // The launcher takes its arguments by value, so these are copies and the members stay usable for
  // the lines below.
  MissionsLauncher::LaunchMission(_currentMission, _missionObjectivesData, _landMissionEnemiesData);
  if (UsesAmmo()) GameServicesManager::Instance().GetShipService().GetShip().DecreaseAmmo(AmmoPerBattle);
  // ConsumeEnergy is called only for a positive cost; a free mission leaves the energy alone.
  if (const int cost = _currentMission->MissionCost(); cost > 0) SagaService().ConsumeEnergy(cost);
  // Written at once, as the result will be: a kill before the next round of saves must not give back what
  // the battle cost.
  if (SaveManager* saves = SaveManager::TryGetInstance()) saves->Save(false);
  Close();
}

// The cast gives null for any other kind of mission, which turns into false.
bool MissionPopup::UsesAmmo() const { return dynamic_cast<const PirateShipMission*>(_currentMission.get()); }

bool MissionPopup::CheckAmmo() {
  if (!UsesAmmo() || GameServicesManager::Instance().GetShipService().GetShip().IsAmmoExist()) return true;
  InfoPopup::ShowNotice(NoAmmoTitle, NoAmmoMessage);
  // Closes the briefing, as the message sends the player elsewhere for ammo. The crew and energy
  // checks do not call Close.
  Close();
  return false;
}

bool MissionPopup::CheckCrew() const {
  // Sea battles need no crew; past this line at least one seeker is required.
  if (_currentMission->GetMissionType() == MissionType::SeaBattle) return true;
  const Crew& crew = GameServicesManager::Instance().GetCrewService().GetCrew();
  if (!crew.GetCrewMembersPlayerHaveByType(CrewMemberType::Seeker).empty()) return true;
  InfoPopup::Ask(*this, {.Title = Constants::MissingRequiredCrewPopupTitle,
                         .Message = Constants::MissingRequiredCrewPopupMessage(CrewMemberType::Seeker),
                         .ConfirmButtonText = Constants::GotItButton});
  return false;
}

bool MissionPopup::CheckEnergy() const {
  const int cost = _currentMission->MissionCost();
  // A cost of zero or less passes without asking the saga service.
  if (cost <= 0 || SagaService().HasEnoughEnergy(cost)) return true;
  InfoPopup::Ask(*this, {.Title = Constants::NotEnoughEnergyPopupTitle,
                         .Message = Constants::NotEnoughEnergyPopupMessage,
                         .ConfirmButtonText = Constants::GotItButton,
                         .OnConfirmed = ShowExtraEnergyPopup});
  return false;
}

// Static, so it can be passed as a plain callback without a popup to belong to.
void MissionPopup::ShowExtraEnergyPopup() {
  PopupManager::Show<ExtraEnergyPopup>([](ExtraEnergyPopup& popup) { popup.Show(); });
}

}  // namespace Brinehold
