/*
 * Bundles the house versions of analytics, configuration, consent, adverts and store behind one
 * interface. They share a single Troubles object, which decides on delays and failures, so a
 * change made through GetTroubles reaches all of them. Each frame's update goes to the adverts and
 * the store, which have timed steps of their own.
 */
#pragma once

#include "engine/scene/system.h"
#include "platform/online_services.h"
#include "shell/online/house/analytics_file.h"
#include "shell/online/house/house_ads.h"
#include "shell/online/house/house_consent.h"
#include "shell/online/house/json_remote_config.h"
#include "shell/online/house/sandbox_store.h"

namespace Brinehold {

// The game's own online services, for a host that brings none. They charge nothing and send nothing.
class HouseServices final : public Engine::System, public Engine::IOnlineServices {
 public:
  Engine::Pending<Engine::ServiceError> CheckDependencies() override {
    return _troubles.Answer<Engine::ServiceError>(HouseStep::Cloud, "Unavailable", NoProblem<std::string>);
  }

  Engine::IAnalytics& Analytics() override { return _analytics; }
  Engine::IRemoteConfig& RemoteConfig() override { return _remoteConfig; }
  Engine::IAdConsent& AdConsent() override { return _consent; }
  Engine::IAdMediation& AdMediation() override { return _ads; }
  Engine::IStore& Store() override { return _store; }

  Troubles& GetTroubles() { return _troubles; }

 private:
  void Update() override {
    _ads.Update();
    _store.Update();
  }

  // Stays above the services: members are built in this order and destroyed in reverse, so the
  // object they refer to exists for as long as they do.
  Troubles _troubles;
  AnalyticsFile _analytics{_troubles};
  JsonRemoteConfig _remoteConfig{_troubles};
  HouseConsent _consent{_troubles};
  HouseAds _ads{_troubles};
  SandboxStore _store{_troubles};
};

}  // namespace Brinehold
