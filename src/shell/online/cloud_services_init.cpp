/*
 * Prepares the defaults, waits for the services to answer, then turns on crash reports, starts the
 * configuration fetch and raises the event that sends the first-launch report. A failed check ends
 * the routine before any of these last steps.
 */
#include "shell/online/cloud_services_init.h"

#include "shell/online/events_manager.h"
#include "shell/online/online_services.h"
#include "shell/online/remote_config_manager.h"

namespace Brinehold {

void CloudServicesInit::ReportFatal(const std::exception& failure) {
  if (InstanceExists() && Instance()._reportsCrashes) Online().Analytics().ReportCrash(failure.what());
}

void CloudServicesInit::Start() {
  // Subscribed before the routine starts, since a check that answers at once could otherwise raise
  // the event with nobody listening.
  OnCloudServicesInitialized.Subscribe(
      *this, [] { EventsManager::SendAnalyticsSingleEvent(AnalyticsEventNames::FirstLaunch); });
  StartRoutine(StartServices());
}

Engine::Routine CloudServicesInit::StartServices() {
  RemoteConfigManager::InitDefaultsParameters();
  const Engine::ServiceError problem = co_await Engine::Completion{Online().CheckDependencies()};
  if (problem) {
    Engine::Console::Error("Could not resolve the cloud services' dependencies: {0}", *problem);
    co_return;
  }
  _reportsCrashes = true;
  StartRoutine(RemoteConfigManager::FetchDataAsync());
  OnCloudServicesInitialized.Raise();
}

}  // namespace Brinehold
