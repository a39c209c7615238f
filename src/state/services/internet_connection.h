#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Brinehold {

// Decides whether the app counts as online. It does not until a check has succeeded.
class InternetConnection : public Engine::Component {
 public:
  // Raised with the new status, and only when it changes.
  static inline Engine::Event<bool> OnInternetConnectionStatusChanged;

  bool LastInternetStatus() const { return _lastInternetStatus; }
  // Does nothing while a check is running.
  void CheckInternetConnection();

 private:
  void Start() override { CheckInternetConnection(); }

  Engine::Routine Check();

  bool _lastInternetStatus = false;
  bool _checkingInProgress = false;
};

}  // namespace Brinehold
