#pragma once

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"
#include "platform/store.h"

namespace Engine {

// The services that a publisher runs for a game.
class IOnlineServices {
 public:
  virtual ~IOnlineServices() = default;

  // Whether the device has what analytics, crash reports and the remote configuration need.
  virtual Pending<ServiceError> CheckDependencies() = 0;

  virtual IAnalytics& Analytics() = 0;
  virtual IRemoteConfig& RemoteConfig() = 0;
  virtual IAdConsent& AdConsent() = 0;
  virtual IAdMediation& AdMediation() = 0;
  virtual IStore& Store() = 0;
};

}  // namespace Engine
