#pragma once

#include <exception>

#include "state/util/singleton.h"

namespace Brinehold {

// Starts crash reports and the remote configuration, once in a launch. It outlasts the loading scene, since
// a slow service may answer after the player has left that.
class CloudServicesInit final : public LastingSingleton<CloudServicesInit> {
 public:
  static inline Engine::Event<> OnCloudServicesInitialized;

  // For an exception that is about to end the game. Does nothing unless the services have started.
  static void ReportFatal(const std::exception& failure);

 private:
  void Start() override;

  Engine::Routine StartServices();

  bool _reportsCrashes = false;
};

}  // namespace Brinehold
