#pragma once

#include <string>

#include "engine/core/event.h"
#include "state/data/tutorial_presets.h"
#include "state/util/singleton.h"

namespace Brinehold {

// Shows the pages that explain the game, and remembers on the device which were seen. A page that was seen
// is skipped, and its `onCompleted` runs at once; otherwise that runs when the page has closed, so guard what
// it captures.
class TutorialManager final : public LastingSingleton<TutorialManager> {
 public:
  static constexpr char TUTORIAL_PREF_KEY[] = "TutorialSeen_";
  static constexpr int FirstVoyageIslands = 2;

  explicit TutorialManager(bool isTutorialActive = true) : _isTutorialActive(isTutorialActive) {}

  // Whether a new player is sent on the first voyage.
  static bool IsTutorialActive() { return Instance()._isTutorialActive; }
  // Also when the device's marks could not be read and the saves tell that every island of the voyage has
  // given its reward; the mark is then stored again.
  static bool IsTutorialCompleted();
  static bool IsCarModeExplorationHasSeen() { return HasSeenTutorial(Pages().CarModeExploration.Id); }
  static bool IsWalkModeExplorationHasSeen() { return HasSeenTutorial(Pages().WalkModeExploration.Id); }
  static bool IsCarModeHelpHasSeen() { return HasSeenTutorial(Pages().CarModeHelp.Id); }
  static bool IsWalkModeHelpHasSeen() { return HasSeenTutorial(Pages().WalkModeHelp.Id); }
  static bool IsClaimRewardsHasSeen() { return HasSeenTutorial(Pages().ClaimRewards.Id); }
  static bool IsTaskHasSeen() { return HasSeenTutorial(Pages().Task.Id); }

  // These come back until the player ticks "Don't show again".
  static void CarModeExploration(Engine::Action onCompleted);
  static void WalkModeExploration(Engine::Action onCompleted);
  static void CarModeHelp(Engine::Action onCompleted);
  static void WalkModeHelp(Engine::Action onCompleted);
  // These are shown once.
  static void ClaimRewards(Engine::Action onCompleted);
  static void Tasks(Engine::Action onCompleted);
  static void CompleteTutorial(Engine::Action onCompleted);

  static void StartTutorial(const TextTutorialObject& page, Engine::Action onCompleted);
  // A pointer has nothing to show: it only counts as seen from now on.
  static void StartTutorial(const PointerTutorialPreset& pointer, const Engine::Action& onCompleted);

  static bool HasSeenTutorial(const std::string& id);
  static void MarkTutorialAsSeen(const std::string& id);
  // Brings back the explanations of the two modes.
  static void ClearTutorialSeen();

  static const TutorialPages& Pages();

 private:
  static void ShowOnce(const TextTutorialObject& page, Engine::Action onCompleted);

  bool _isTutorialActive;
};

}  // namespace Brinehold
