#pragma once

#include "shell/kit/button_with_notification.h"

namespace Brinehold {

// Opens the quest log. It announces every change to the log, and wears a badge while a quest can be
// collected.
class QuestLogButton final : public ButtonWithNotification {
 public:
  void Build(Kit& ui);

 private:
  void InitButton() override;
  void RegisterNotificationCallback() override;
  void OnButtonClicked() override;
  void OnQuestLogUpdated();
  void RefreshBadge(bool showAnim);

  bool _isShowingNotification = false;
};

}  // namespace Brinehold
