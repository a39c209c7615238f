/*
 * Makes the harbour tappable, pins its sign, and shortly after the start counts the arrival for
 * quests and lands passengers. Taps are passed on through OnClicked once the game's services are
 * initialized.
 */
#include "missions/hub/archipelago.h"

#include "engine/physics/collider.h"
#include "missions/saga/arrival.h"
#include "missions/saga/map_marker.h"
#include "missions/saga/map_tap.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

const Engine::Vec3 HarbourSize{76, 18, 76};
const Engine::Vec3 SignOffset{14, 0, -34};  // Beside the jetty.

}  // namespace

void Archipelago::Assemble() {
  GetObject().SetLayer(HelmforgeConstants::Layers::Clickable);
  // The box is raised by half its height, so that it spans 0 to 18 above the object's origin
  // instead of sinking halfway below it.
  GetObject().Add<Engine::BoxCollider>(HarbourSize, Engine::Axis::Up * (HarbourSize.y / 2));
  MapMarker::Pin(GetObject(), SignOffset,
                 [](Kit& ui) { ui.Chip(Sprite{"icons/anchor"}, "Harbour").Untouchable(); });
}

Engine::Routine Archipelago::Arrive() {
  co_await Constants::OneSecondInterval;
  Arrival::CountForQuests(Constants::ArchipelagoId);
  // Quests are counted first, and the landing waits for the next frame.
  co_await Engine::NextFrame{};
  Arrival::LandPassengers(*this, Constants::ArchipelagoId);
}

void Archipelago::OnPointerClick(const Engine::Ui::Pointer& pointer) {
  if (!IsMapTap(pointer) || !GameServicesManager::Instance().IsInitialized()) return;
  PlayTapFeedback();
  OnClicked.Raise();
}

}  // namespace Brinehold
