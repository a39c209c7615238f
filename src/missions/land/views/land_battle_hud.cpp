/*
 * Lays out the battle's overlay and keeps it in step with the grid. Build makes the widgets, and
 * Watch then ties them to a mission and its board, so they must be called in that order. Turns and
 * the end of the game arrive as events, while objectives and the hint are checked in every Update.
 * Until Watch has set the grid, Update does nothing.
 */
#include "missions/land/views/land_battle_hud.h"

#include "engine/tween/tweens.h"
#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/gui/gui_controller.h"
#include "missions/land/sides.h"
#include "missions/launch/mission_controller.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Anchor = Ui::Anchor;

constexpr Slab::Form TurnSignForm{.Radius = 30, .Lip = 8};
const Vec2 TurnSignSize{530, 104};
constexpr float EndTurnWidth = 370;
constexpr float ObjectivesScale = 0.8f;
constexpr float PopScale = 0.6f;
constexpr float PopSeconds = 0.35f;

constexpr std::string_view SelectHint = "Tap one of your crew";
constexpr std::string_view ActHint = "Tap a blue tile or a marked enemy";
constexpr std::string_view NextHint = "Tap another of your crew";
constexpr std::string_view EndHint = "All done: end your turn";

void Pop(Object& object) {
  // Stops a pop that is still running, so the new one starts from 0.6 and settles at 1 without a
  // rival tween.
  Tweens::KillAll(object);
  object.SetLocalScale(PopScale);
  Tweens::Scale(object, 1, PopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void LandBattleHud::Build(Kit& ui) {
  ui.SafeArea([&] {
    ui.Stack([&] {
        // Left empty here; Watch adds the chips once it knows the mission's objectives.
        _objectives = ui.Column()
                          .Name("Objectives")
                          .Gap(Theme::SmallGap)
                          .Align(Ui::Align::Start)
                          .Anchor(Anchor::TopLeft)
                          .Scale(ObjectivesScale)
                          .Untouchable();
        // The bottom padding equals the slab's lip, so the text is centred on the face above it.
        _turnSign = ui.Stack([&] { _turnText = ui.Label(Style::Title).Name("TurnText"); })
                        .Padding({.Left = Theme::Gap, .Right = Theme::Gap, .Bottom = TurnSignForm.Lip})
                        .Size(TurnSignSize.x, TurnSignSize.y)
                        .Anchor(Anchor::Top)
                        .Untouchable()
                        .Hidden()
                        .With<Slab>(Theme::ShadesOf(Tone::Go), TurnSignForm);
        _hint = ui.Chip(Sprite{"icons/hand"}).Name("Hint").Anchor(Anchor::Bottom).Untouchable().Hidden();
        _completeMissionButton =
            ui.IconButton(Sprite{"icons/retreat"}).Name("CompleteMissionButton").Anchor(Anchor::TopRight);
        _endTurnButton = ui.Button(Sprite{"icons/end_turn"}, "End turn", Tone::Gold)
                             .Width(EndTurnWidth)
                             .Anchor(Anchor::BottomRight);
      }).Margin(Theme::ScreenMargin);
  });
  _guiController = GetObject().Add<Hexmarch::GUIController>();
  // The grid's GUI controller is given the button, and this class only makes it pop.
  _guiController->EndTurnButton = _endTurnButton;
}

// Call it once, as a second call would add the chips and subscriptions again. It must come before
// the units are added and the game starts, or those events are missed.
void LandBattleHud::Watch(const MissionController& controller, Hexmarch::CellGrid& cellGrid) {
  _controller = controller;
  _cellGrid = cellGrid;
  _guiController->InitializeGUI(cellGrid);
  cellGrid.GameStarted.Subscribe(*this, &LandBattleHud::ShowTurn);
  cellGrid.TurnEnded.Subscribe(*this, &LandBattleHud::ShowTurn);
  cellGrid.GameEnded.Subscribe(*this, &LandBattleHud::OnGameEnded);
  // Units are followed as they join, so each one clicks when tapped, whichever side it is on.
  cellGrid.UnitAdded.Subscribe(*this, [this](const Hexmarch::UnitCreatedEventArgs& added) {
    added.unit.UnitClicked.Subscribe(*this, [] { GeneralServicesManager::Sounds().PlayButtonClickSfx(); });
  });

  Kit ui{*_objectives};
  for (const MissionObjective& objective : controller.GetCurrentObjectivesData()) {
    const bool isAchieved = controller.CurrentMission()->IsObjectiveAchieved(objective.ObjectiveId);
    const Sprite star{isAchieved ? "currency/star" : "currency/star_empty"};
    // An objective that is already achieved starts out ticked, so it shows a full star without a
    // pop or a sound.
    _objectiveChips.push_back(
        {objective.ObjectiveId, ui.Chip(star, objective.ObjectiveDescription), isAchieved});
  }
}

void LandBattleHud::Update() {
  if (!_cellGrid) return;
  TickObjectives();
  ShowHint();
}

// Serves both the start of the game and each change of turn, and asks the grid whose turn it is.
void LandBattleHud::ShowTurn() {
  const bool isPlayers = _cellGrid->CurrentPlayerNumber() == PlayerIndex;
  _turnText->SetText(isPlayers ? "Your turn" : "Enemy turn");
  const Theme::Shades shades = Theme::ShadesOf(isPlayers ? Tone::Go : Tone::Coral);
  _turnSign->SetShades(shades);
  _turnText->SetOutlineColor(shades.Lip);
  // Shown before the pop, since the sign starts out hidden.
  _turnSign->SetActive(true);
  Pop(_turnSign->GetObject());
}

void LandBattleHud::OnGameEnded() {
  _turnSign->SetActive(false);
  _completeMissionButton->SetInteractable(false);
}

// A tick is final: a ticked objective is skipped from then on, so its star, pop and sound come
// once.
void LandBattleHud::TickObjectives() {
  for (ObjectiveChip& objective : _objectiveChips) {
    if (objective.IsTicked || !_controller->CurrentMission()->IsObjectiveAchieved(objective.ObjectiveId))
      continue;
    objective.IsTicked = true;
    objective.Chip->SetIcon(Sprite{"currency/star"});
    Pop(objective.Chip->GetObject());
    GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
  }
}

// Derives the hint from the grid's state. In any state other than the two tested here it stays
// empty, and the chip is hidden.
void LandBattleHud::ShowHint() {
  std::string_view hint;
  if (_cellGrid->StateAs<Hexmarch::CellGridStateWaitingForInput>()) hint = SelectHint;
  if (const auto* selection = _cellGrid->StateAs<Hexmarch::CellGridStateAbilitySelected>()) {
    // The selected unit may have finished while it is still selected; the player is then sent to
    // another one.
    hint = selection->SelectedUnit()->IsIn<Hexmarch::UnitStateMarkedAsFinished>() ? NextHint : ActHint;
  }
  // Replaces a hint but never creates one, so "end your turn" doesn't appear when the grid isn't
  // waiting for the player.
  if (!hint.empty() && !CanAnyoneAct()) hint = EndHint;
  // This runs every frame, so without the early return the end button would start its pop over and
  // over.
  if (hint == _shownHint) return;

  _shownHint = hint;
  _hint->SetText(hint);
  _hint->SetActive(!hint.empty());
  if (hint == EndHint) Pop(_endTurnButton->GetObject());
}

// One unfinished unit of the player is enough. With three crew and two finished it is true; when
// the third finishes it turns false and the end hint appears. With no crew left it is false as
// well.
bool LandBattleHud::CanAnyoneAct() const {
  const Hexmarch::UnitList& units = _cellGrid->Units();
  return std::any_of(units.begin(), units.end(), [](const Ref<Hexmarch::Unit>& unit) {
    return unit->PlayerNumber == PlayerIndex && !unit->IsIn<Hexmarch::UnitStateMarkedAsFinished>();
  });
}

}  // namespace Brinehold
