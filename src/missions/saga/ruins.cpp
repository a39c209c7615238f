/*
 * Shows the artifact of an island's ruins with a check mark for a past victory, and answers a tap
 * with the mission popup. SetupRuins stores the island's id and a pointer to the ruins, which
 * OnTapped reads later, so it has to come before the first tap and the ruins have to outlive this
 * view.
 */
#include "missions/saga/ruins.h"

#include "missions/launch/mission_popup.h"
#include "missions/saga/saga_missions.h"
#include "missions/saga_service.h"
#include "shell/effects/sunburst.h"
#include "shell/popups/popup_manager.h"

namespace Brinehold {
namespace {

constexpr float ArtifactSize = 150;
constexpr float GlowSize = 380;

}  // namespace

void Ruins::BuildGoods(Kit& ui) {
  ui.Panel([&] {
      ui.View<Sunburst>(Theme::Gold, GlowSize).Untouchable();
      _ruinIcon = ui.Icon({}, ArtifactSize).Name("RuinIcon");
      _defeatedMark = ui.Icon(Sprite{"shapes/check"})
                          .Name("DefeatedMark")
                          .Tint(Theme::Lime)
                          .Anchor(Ui::Anchor::BottomRight);
    }).Size(ArtifactSize);
}

void Ruins::SetupRuins(int islandId, const RuinsInfo& ruins) {
  _islandId = islandId;
  _ruinsInfo = &ruins;
  ShowSite(ruins.RuinsName, SagaService().GetMapSaga().HasCompletedAllLevels(islandId));
  _ruinIcon->SetSprite(ruins.ArtifactIcon());
  // The mark only tells of an earlier victory; OnTapped does not look at it.
  _defeatedMark->SetActive(SagaService().AreRuinsDefeated(islandId, ruins.RuinsId));
}

void Ruins::OnTapped() {
  PopupManager::Show<MissionPopup>(*this, [this](MissionPopup& popup) {
    popup.ShowPopup(SagaMissions::CreateRuinsMission(_islandId), _ruinsInfo->GetMissionObjectives(),
                    _ruinsInfo->EnemiesData);
  });
}

}  // namespace Brinehold
