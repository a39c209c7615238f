#pragma once

#include "shell/kit/button_with_notification.h"

namespace Brinehold {

// Opens the finds of a drive. It wears a badge while any wait, which pulses at each new one.
class FoundExplorationActivitiesButton final : public ButtonWithNotification {
 public:
  void Build(Kit& ui);

 private:
  void Awake() override;
  void InitButton() override;
  void RegisterNotificationCallback() override;
  void OnButtonClicked() override;

  bool _isListening = false;
};

}  // namespace Brinehold
