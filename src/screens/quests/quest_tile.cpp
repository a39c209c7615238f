/*
 * Fills a tile for an accepted quest and starts tracking its destination. SetupTile looks for a
 * target only when given a follow action, and shows the track button only when one is found. A
 * click on it hands the ship, the target and the id to the distance indicator, then runs the
 * follow action.
 */
#include "screens/quests/quest_tile.h"

#include "engine/scene/world.h"
#include "screens/done_mark.h"
#include "screens/quests/quest_card.h"
#include "screens/quests/quest_map.h"
#include "screens/quests/task_distance_indicator.h"
#include "shell/kit/kit.h"
#include "state/model/quest.h"

namespace Brinehold {

void QuestTile::Build(Kit& ui) {
  BuildCard(ui, [&] {
    _targetButton = ui.Button(Sprite{"quests/needle"}, "Track", Tone::Sea)
                        .Name("TargetButton")
                        .Hidden()
                        .OnClick(*this, &QuestTile::OnTrackButtonClick);
    _completedMark = ui.View<DoneMark>("Done").Hidden();
  });
}

void QuestTile::SetupTile(std::shared_ptr<Quest> quest, const Sprite& avatar,
                          Engine::Action onFollowQuestClick) {
  BaseQuestTile::SetupTile(std::move(quest), avatar, /*showProgress=*/true);
  _completedMark->SetActive(IsCurrentQuestCompleted());
  _onFollowQuestClick = std::move(onFollowQuestClick);

  // The map is looked up once and kept; if the scene had none, the next set-up tries again.
  if (_onFollowQuestClick && !_map) _map = Engine::FindFirst<IQuestMap>();
  const auto target = _onFollowQuestClick ? LocateDestination(_map.Get()) : std::nullopt;
  _targetButton->SetActive(target.has_value());
  if (!target) return;
  _targetPos = *target;
  Card().ShowDistance(DistanceText(_map->PlayerShip().Position(), _targetPos));
}

bool QuestTile::IsCurrentQuestCompleted() const { return CurrentQuest()->IsCompleted(); }

void QuestTile::OnTrackButtonClick() {
  const Ref<TaskDistanceIndicator> indicator = Engine::FindFirst<TaskDistanceIndicator>();
  // Without an indicator or a map the follow action does not run either.
  if (!indicator || !_map) return;
  indicator->Set(_map->PlayerShip(), _targetPos, CurrentQuest()->TryGetFinalDestinationId().value_or(""));
  _onFollowQuestClick();
}

}  // namespace Brinehold
