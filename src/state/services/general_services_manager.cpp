#include "state/services/general_services_manager.h"

#include <utility>

#include "state/data/common_game_assets.h"
#include "state/services/api_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/internet_connection.h"
#include "state/services/notifications_scheduler.h"
#include "state/services/sounds_manager.h"
#include "state/services/time_watcher.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {

using namespace Engine;

namespace {

// The list is part of the catalogue and each picture loads when it is drawn, so nothing has to be released.
Routine DeliverAvatars(Owner owner, GeneralServicesManager::AvatarsCallback onLoadCompleted) {
  co_await NextFrame{};
  if (owner.IsAlive()) onLoadCompleted(CommonGameAssets::GetAllAvatars());
}

}  // namespace

void GeneralServicesManager::LoadAllAvatarAssets(Owner owner, AvatarsCallback onLoadCompleted) {
  Instance().StartRoutine(DeliverAvatars(std::move(owner), std::move(onLoadCompleted)));
}

void GeneralServicesManager::Assemble() {
  _notificationsScheduler = Spawn<NotificationsScheduler>(&GetObject());
  _timeWatcher = Spawn<TimeWatcher>(&GetObject());
  _sounds = Spawn<SoundsManager>(&GetObject());
  _vibrix = Spawn<VibrixManager>(&GetObject());
  _apiManager = Spawn<APIManager>(&GetObject());
  _internetConnection = Spawn<InternetConnection>(&GetObject());
}

void GeneralServicesManager::Start() {
  _timeWatcher->RegisterEndLessTimerEvent(InternetConnectionTimerEventName, *this,
                                          [this] { _internetConnection->CheckInternetConnection(); });
  _apiManager->Init(*_internetConnection);
}

void GeneralServicesManager::OnApplicationPause(bool paused) {
  if (paused) ScheduleNotifications();
}

// Asks for the present mode: the player's own flag may still be that of the pause before.
void GeneralServicesManager::ScheduleNotifications() {
  GameServicesManager* game = GameServicesManager::TryGetInstance();
  if (!game) return;
  _notificationsScheduler->ScheduleNotifications(game->GetExplorationService().SelectedExplorationMode() ==
                                                 ExplorationMode::CarMode);
}

}  // namespace Brinehold
