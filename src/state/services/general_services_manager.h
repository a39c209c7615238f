#pragma once

#include <functional>
#include <vector>

#include "state/data/avatar_info.h"
#include "state/util/singleton.h"

namespace Brinehold {

class APIManager;
class InternetConnection;
class NotificationsScheduler;
class SoundsManager;
class TimeWatcher;
class VibrixManager;

// The way to the technical services, which are its children and last as long as the app.
class GeneralServicesManager : public LastingSingleton<GeneralServicesManager> {
 public:
  using AvatarsCallback = std::function<void(const std::vector<AvatarInfo>&)>;

  static constexpr char InternetConnectionTimerEventName[] = "internet_connection";

  static GeneralServicesManager& Create() { return Engine::Spawn<GeneralServicesManager>(); }

  static TimeWatcher& GetTimeWatcher() { return *Instance()._timeWatcher; }
  static SoundsManager& Sounds() { return *Instance()._sounds; }
  static VibrixManager& Vibrix() { return *Instance()._vibrix; }
  static APIManager& GetAPIManager() { return *Instance()._apiManager; }
  static InternetConnection& GetInternetConnection() { return *Instance()._internetConnection; }
  // Hands over every avatar in the next frame, unless the owner has gone by then.
  static void LoadAllAvatarAssets(Engine::Owner owner, AvatarsCallback onLoadCompleted);

 private:
  void Assemble() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { ScheduleNotifications(); }

  void ScheduleNotifications();

  Engine::Ref<TimeWatcher> _timeWatcher;
  Engine::Ref<SoundsManager> _sounds;
  Engine::Ref<VibrixManager> _vibrix;
  Engine::Ref<APIManager> _apiManager;
  Engine::Ref<InternetConnection> _internetConnection;
  Engine::Ref<NotificationsScheduler> _notificationsScheduler;
};

}  // namespace Brinehold
