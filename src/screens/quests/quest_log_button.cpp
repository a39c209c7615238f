/*
 * Opens the quest log and reports changes to it with a toast and a badge. Each journal update
 * reaches OnQuestLogUpdated, which refreshes the badge and shows a toast unless one is still up. A
 * click loads the avatars first, and the popup is shown from that callback.
 */
#include "screens/quests/quest_log_button.h"

#include "screens/quests/quest_log_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/quests_service.h"

namespace Brinehold {
namespace {

constexpr char UpdatedText[] = "<color=#FFB310FF><style=BoldUppercase>Quest Log</style></color> updated!";

}  // namespace

void QuestLogButton::Build(Kit& ui) { BuildButton(ui, CommonGameAssets::GetQuestsIcon()); }

void QuestLogButton::InitButton() {
  ButtonWithNotification::InitButton();
  // The first state appears without animation, as nothing has changed yet.
  RefreshBadge(/*showAnim=*/false);
}

void QuestLogButton::RegisterNotificationCallback() {
  QuestJournal::OnQuestLogUpdated.Subscribe(*this, &QuestLogButton::OnQuestLogUpdated);
}

// One toast serves a whole burst of changes.
void QuestLogButton::OnQuestLogUpdated() {
  // The flag is cleared by the callback handed to the toast. Without a controller it stays false,
  // so the next change can still raise one.
  if (!_isShowingNotification && GameNotificationsController::InstanceExists()) {
    _isShowingNotification = true;
    GameNotificationsController::Instance().ShowNotification(
        {UpdatedText, CommonGameAssets::GetQuestsIcon(),
         Engine::Guarded(*this, [this] { _isShowingNotification = false; })});
  }
  RefreshBadge(/*showAnim=*/true);
}

void QuestLogButton::RefreshBadge(bool showAnim) {
  RefreshNotificationIcon(GameServicesManager::Instance().GetQuestsService().HasAnyQuestCompleted(),
                          showAnim);
}

void QuestLogButton::OnButtonClicked() {
  GeneralServicesManager::LoadAllAvatarAssets(*this, [this](const std::vector<AvatarInfo>& avatars) {
    PopupManager::Show<QuestLogPopup>(*this, [avatars](QuestLogPopup& log) { log.Show(avatars); });
  });
}

}  // namespace Brinehold
