/*
 * Fills a tile for a quest on offer and passes its acceptance back to the owner. SetupTile decides
 * between button and mark from the quest's own state; Accept changes that only when the owner's
 * callback agrees.
 */
#include "screens/quests/new_quest_tile.h"

#include "engine/scene/world.h"
#include "screens/done_mark.h"
#include "screens/quests/quest_card.h"
#include "screens/quests/quest_map.h"
#include "shell/kit/kit.h"
#include "state/model/quest.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

constexpr float ActionWidth = 284;

}  // namespace

void NewQuestTile::Build(Kit& ui) {
  BuildCard(ui, [&] {
    _acceptButton = ui.Button("Accept").Width(ActionWidth).OnClick(*this, &NewQuestTile::Accept);
    _acceptedMark = ui.View<DoneMark>("Accepted").Name("AcceptedMark").Width(ActionWidth).Hidden();
  });
}

void NewQuestTile::SetupTile(std::shared_ptr<Quest> quest, const Sprite& avatar, Acceptance onAccepted) {
  _onAccepted = std::move(onAccepted);
  BaseQuestTile::SetupTile(std::move(quest), avatar, /*showProgress=*/false);
  Card().ShowStory(CurrentQuest()->GetQuestDescription());
  ShowAccepted(CurrentQuest()->IsActive());

  const Ref<IQuestMap> map = Engine::FindFirst<IQuestMap>();
  // Without a target there is no distance, and the map is not used. The distance starts from where
  // the ship was before docking, not from its moored position.
  if (const auto target = LocateDestination(map.Get())) {
    Card().ShowDistance(DistanceText(map->BeforeDockPosition(), *target));
  }
}

void NewQuestTile::Accept() {
  // A refusal changes nothing, so the button stays for another try.
  if (!_onAccepted(CurrentQuest())) return;
  ShowAccepted(true);
  GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
}

void NewQuestTile::ShowAccepted(bool isAccepted) {
  _acceptButton->SetActive(!isAccepted);
  _acceptedMark->SetActive(isAccepted);
}

}  // namespace Brinehold
