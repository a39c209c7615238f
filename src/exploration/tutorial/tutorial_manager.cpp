/*
 * Decides whether a tutorial page is opened or skipped, and keeps one stored mark for each id. The
 * named methods pick a page from the catalogue and pass it to StartTutorial, directly or through
 * ShowOnce, which also stores the mark. All of them read and write marks through HasSeenTutorial
 * and MarkTutorialAsSeen, so the key is formed in one place.
 */
#include "exploration/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "exploration/tutorial/text_tutorial_popup.h"
#include "platform/device.h"
#include "shell/popups/popup_manager.h"
#include "state/data/catalogue.h"
#include "state/save/stowkey_save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"

namespace Brinehold {
namespace {

using Engine::Action;

constexpr int32_t Seen = 1;
constexpr char IslandPointerId[] = "ActivityIslandClickTutorial";

// The island pointer's key is "TutorialSeen_ActivityIslandClickTutorial". A changed prefix or id
// makes the old mark unreadable, and the page counts as new.
std::string KeyOf(const std::string& id) { return TutorialManager::TUTORIAL_PREF_KEY + id; }

}  // namespace

const TutorialPages& TutorialManager::Pages() { return Catalogue::Instance().Tutorials; }

void TutorialManager::CarModeExploration(Action onCompleted) {
  StartTutorial(Pages().CarModeExploration, std::move(onCompleted));
}

void TutorialManager::WalkModeExploration(Action onCompleted) {
  StartTutorial(Pages().WalkModeExploration, std::move(onCompleted));
}

void TutorialManager::CarModeHelp(Action onCompleted) {
  StartTutorial(Pages().CarModeHelp, std::move(onCompleted));
}

void TutorialManager::WalkModeHelp(Action onCompleted) {
  StartTutorial(Pages().WalkModeHelp, std::move(onCompleted));
}

void TutorialManager::ClaimRewards(Action onCompleted) {
  ShowOnce(Pages().ClaimRewards, std::move(onCompleted));
}

void TutorialManager::Tasks(Action onCompleted) { ShowOnce(Pages().Task, std::move(onCompleted)); }

void TutorialManager::CompleteTutorial(Action onCompleted) {
  ShowOnce(Pages().CompleteTutorial, std::move(onCompleted));
}

void TutorialManager::ShowOnce(const TextTutorialObject& page, Action onCompleted) {
  // The page must be started before it is marked, or StartTutorial would find the mark and skip
  // it.
  StartTutorial(page, std::move(onCompleted));
  MarkTutorialAsSeen(page.Id);
}

void TutorialManager::StartTutorial(const TextTutorialObject& page, Action onCompleted) {
  if (HasSeenTutorial(page.Id)) {
    Engine::Log::Information("Tutorial '{id}' already seen, skipping.", page.Id);
    if (onCompleted) onCompleted();
    return;
  }

  // The id is copied because the popup closes after this call has returned, when the caller's page
  // may be gone.
  const auto onClose = [id = page.Id, onCompleted = std::move(onCompleted)](bool dontShowAgain) {
    if (dontShowAgain) MarkTutorialAsSeen(id);
    if (onCompleted) onCompleted();
  };
  PopupManager::Show<TextTutorialPopup>([page, onClose](TextTutorialPopup& popup) {
    popup.Show(page, onClose);
    // When ShowOnce has stored its mark by now, the player has nothing left to choose, so the
    // toggle goes.
    if (HasSeenTutorial(page.Id)) popup.HideToggle();
  });
}

void TutorialManager::StartTutorial(const PointerTutorialPreset& pointer, const Action& onCompleted) {
  MarkTutorialAsSeen(pointer.Id);
  if (onCompleted) onCompleted();
}

bool TutorialManager::IsTutorialCompleted() {
  const std::string& id = Pages().CompleteTutorial.Id;
  if (HasSeenTutorial(id)) return true;
  // A missing mark is believed unless the preferences were lost. After a loss, two rewards in the
  // player's record count as a finished voyage, while one does not.
  if (!Engine::CurrentDevice().Preferences.WereLost() ||
      GameServicesManager::Instance().GetPlayerService().GetPlayer().FirstVoyageRewards() <
          FirstVoyageIslands) {
    return false;
  }
  Engine::Log::Information("The first voyage was made before the preferences were lost");
  MarkTutorialAsSeen(id);
  return true;
}

bool TutorialManager::HasSeenTutorial(const std::string& id) {
  // A key that was never stored loads as 0, which is not seen.
  return StowkeySaveManager::Load<int32_t>(KeyOf(id), 0) == Seen;
}

void TutorialManager::MarkTutorialAsSeen(const std::string& id) {
  StowkeySaveManager::Save(KeyOf(id), Seen);
  Engine::Log::Information("Tutorial '{id}' marked as seen.", id);
}

// The marks of the help, claim, task and completion pages stay, so a finished voyage remains
// finished.
void TutorialManager::ClearTutorialSeen() {
  StowkeySaveManager::Delete(KeyOf(Pages().CarModeExploration.Id));
  StowkeySaveManager::Delete(KeyOf(Pages().WalkModeExploration.Id));
  StowkeySaveManager::Delete(KeyOf(IslandPointerId));
  Engine::Log::Information("Tutorials marked as not seen.");
}

}  // namespace Brinehold
