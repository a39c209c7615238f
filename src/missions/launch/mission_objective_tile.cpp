/*
 * Lays out a card with an icon, a description and a tick, and refills it on demand. Setup picks
 * the icon by the kind of objective and leaves the rest to SetupObjectiveTile, which sets every
 * part anew, so a tile can be used again for another objective.
 */
#include "missions/launch/mission_objective_tile.h"

#include "shell/kit/kit.h"
#include "state/data/mission_objective.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr char MainObjectiveIcon[] = "currency/star_medal";
constexpr char SideObjectiveIcon[] = "currency/star";

constexpr float IconSize = 84;
constexpr float TickSize = 60;

}  // namespace

void MissionObjectiveTile::Build(Kit& ui) {
  ui.Card([&] {
      _objectiveIcon = ui.Icon({}, IconSize);
      // Growing takes up the spare width and pushes the tick to the far edge.
      _objectiveDescriptionText = ui.Label(Style::Heading).Name("ObjectiveDescriptionText").Grow();
      _completeObjectiveIcon =
          ui.Icon(Sprite{"shapes/check"}, TickSize).Name("CompleteObjectiveIcon").Tint(Theme::Go);
    }).Padding({Theme::Gap, Theme::SmallGap, Theme::Gap, Theme::Gap});
}

void MissionObjectiveTile::SetupObjectiveTile(const Sprite& icon, std::string_view description,
                                              bool isCompleted) {
  _objectiveIcon->SetSprite(icon);
  // An objective still open keeps its icon but greyed, and has no tick.
  _objectiveIcon->SetColor(isCompleted ? Theme::White : Constants::GrayOut);
  _completeObjectiveIcon->SetActive(isCompleted);
  _objectiveDescriptionText->SetText(description);
  SetActive(true);
}

void MissionObjectiveTile::Setup(const MissionObjective& objective, bool isCompleted) {
  SetupObjectiveTile(Sprite{objective.IsMainObjective ? MainObjectiveIcon : SideObjectiveIcon},
                     objective.ObjectiveDescription, isCompleted);
}

}  // namespace Brinehold
