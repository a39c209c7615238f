/*
 * Plays a mini-game to a chosen outcome, and spawns the activities of the map. The step finds out
 * which game is running by the object present in the scene, then hands Play two conditions: when
 * the game is over and when to tap. To lose, the dial is tapped off its target, while the meter
 * and the fish are left untapped until their games end.
 */
#include "hosts/headless/drive/mini_game_player.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "exploration/exploration_manager.h"
#include "exploration/mini_games/fishing/fish.h"
#include "exploration/mini_games/hit_target/hit_target_mini_game_controller.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game_controller.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/targets/failure.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;

constexpr double SecondsBetweenTaps = 0.2;  // No faster than a thumb.
constexpr float SafeDegrees = 10;           // The needle moves on while the finger comes down.

const std::map<std::string, RandomActivityType> Kinds = {
    {"chest", RandomActivityType::FloatingChest},
    {"survivor", RandomActivityType::Survivor},
    {"pirates", RandomActivityType::PirateShip},
    {"fish", RandomActivityType::FishingSpot},
};

Vec2 MiddleOfScreen() { return Camera::Main()->PixelSize() / 2.0f; }

// Taps at `place` whenever `shouldTap`, until `isOver`.
void Play(Driver& driver, const std::function<bool()>& isOver, const std::function<bool()>& shouldTap,
          const std::function<Vec2()>& place = MiddleOfScreen) {
  // A bound for a game that never ends: with the pause after each tap, 200 taps take at least 40
  // seconds.
  constexpr int MostTaps = 200;
  for (int taps = 0; taps < MostTaps; ++taps) {
    // `isOver` is asked first because the tap conditions use objects that may be gone by then.
    if (!driver.WaitUntil([&] { return isOver() || shouldTap(); })) break;
    if (isOver()) return;
    Hand{driver}.Tap(place());
    driver.Wait(SecondsBetweenTaps);
  }
  Fail("the mini-game does not end");
}

// The needle must be on the wanted side both now and 10 degrees on. At 40 degrees, a win needs 40
// and 50 both on target, and a loss needs both off it.
void PlayDial(Driver& driver, const Ref<HitTargetMiniGameController>& dial, bool toWin) {
  Play(
      driver, [&] { return !dial; },
      [&] {
        const HitTargetMiniGame& game = dial->GetMiniGame();
        const float soon = HitTargetMiniGame::NormalizeAngle(dial->PointerAngle() + SafeDegrees);
        return !dial->IsStopped() && game.IsOnTarget(dial->PointerAngle()) == toWin &&
               game.IsOnTarget(soon) == toWin;
      });
}

// Taps only while the fill is below the target area: with the area at 0.6, a fill of 0.5 brings a
// tap and 0.6 none.
void PlayMeter(Driver& driver, const Ref<PowerChargeMiniGameController>& meter, bool toWin) {
  Play(
      driver, [&] { return !meter; },
      [&] { return toWin && meter->IsInit() && meter->Fill() < meter->GetMiniGame().TargetAreaPosition(); });
}

// The place is worked out again for each tap, so the taps follow the fish.
void PlayFish(Driver& driver, const Ref<Fish>& fish, bool toWin) {
  Play(
      driver, [&] { return !fish || fish->Line().IsOver(); }, [&] { return toWin; },
      [&] { return Vec2{Camera::Main()->WorldToScreen(fish->GetObject().Position())}; });
}

Step PlayMiniGame(Arguments& arguments) {
  const std::string outcome = arguments.TakeWord("win or lose");
  if (outcome != "win" && outcome != "lose") Fail("\"{}\" is neither win nor lose", outcome);
  return [toWin = outcome == "win"](Driver& driver) {
    driver.Game();
    // The result can be ignored: if nothing appeared, the last branch below reports it.
    driver.WaitUntil([] { return FindFirst<MiniGameController>() || FindFirst<Fish>(); });
    if (const auto dial = FindFirst<HitTargetMiniGameController>()) {
      PlayDial(driver, dial, toWin);
    } else if (const auto meter = FindFirst<PowerChargeMiniGameController>()) {
      PlayMeter(driver, meter, toWin);
    } else if (const auto fish = FindFirst<Fish>()) {
      PlayFish(driver, fish, toWin);
    } else {
      Fail("no mini-game has begun");
    }
  };
}

// The kind is looked up while the script is read, so an unknown word fails early. Whether the
// scene has activities is known only when the step runs.
Step SpawnActivity(Arguments& arguments) {
  const std::string word = arguments.TakeWord("a kind of activity");
  const auto kind = Kinds.find(word);
  if (kind == Kinds.end()) Fail("\"{}\" is no kind of activity", word);
  return [type = kind->second](Driver& driver) {
    driver.Game();
    const auto manager = FindFirst<ExplorationManager>();
    if (!manager) Fail("this scene has no activities");
    manager->Activities().SpawnRandomActivityNearbyUser(type);
  };
}

}  // namespace

Command SpawnCommand() { return {"chest|survivor|pirates|fish", SpawnActivity}; }

Command MiniGameCommand() { return {"win|lose", PlayMiniGame}; }

}  // namespace Brinehold::Drive
