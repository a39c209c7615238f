/*
 * Lays out a landscape screen, assembles a battle from an arena plan and feeds it touches, so that
 * a test can sail and fight without a mission. Begin has to run before the ship, its position,
 * heading or lost health are read, because they are reached through Battle, which Begin fills in.
 * A touch is queued and frames are run straight after it, so a test can check its effect on the
 * next line.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "missions/launch/mission_controller.h"
#include "missions/sea/arena/arena.h"
#include "missions/sea/hud/sea_battle_hud.h"
#include "missions/sea/hud/sea_battle_tutorial.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/kit/kit.h"
#include "support/near.h"
#include "support/test_game.h"

namespace Brinehold {

// A sea battle with no mission, in an arena that holds only what the test asks for. The player's ship starts
// at the origin and heads north.
class SeaFight : public testing::Test, public TestGame {
 protected:
  using Vec2 = Engine::Vec2;
  using Vec3 = Engine::Vec3;
  using Kind = Engine::InputEvent::Kind;

  static constexpr Vec2 LeftHalf{300, 500};
  static constexpr Vec2 RightHalf{1500, 500};

  SeaFight() {
    Screen.PortraitWidth = 1080;
    Screen.PortraitHeight = 1920;
    Screen.SetOrientation(Engine::Orientation::Landscape);
    Preferences.SetInt(SeaBattleTutorial::CountKey, SeaBattleTutorial::TimesShown);
  }

  void Begin(ArenaPlan plan = {}) {
    Engine::World::Current().ClearScene();
    Engine::World::Current().Assemble([&] {
      Kit ui;
      ui.ScreenCanvas(0, [&] { Hud = ui.View<SeaBattleHud>(); });
      // The HUD has to exist by now, as it is dereferenced here and handed to the arena.
      Battle = Arena::Build(std::move(plan), Engine::Spawn<MissionController>(), *Hud);
      Ship().GetObject().SetPosition(Vec3{0});
    });
    RunFrames(2);
  }

  // With one pirate, which lies at anchor there.
  MiniGameEnemyShip& BeginWithPirateAt(Vec3 place) {
    Begin({.EnemyShipCount = 1, .PirateShipSpawnPositions = {place}});
    // The plan asks for one enemy ship, so front() has a ship to return.
    MiniGameEnemyShip& pirate = *Battle->EnemyShips().front();
    pirate.GetObject().Get<Engine::NavAgent>()->SetEnabled(false);
    return pirate;
  }

  MiniGamePlayerShip& Ship() const { return Battle->PlayerShip(); }
  Vec3 Position() const { return Ship().GetObject().Position(); }
  // Measured as a turn from north, so a yaw of 350 degrees reads as -10.
  float Heading() const {
    return Engine::DeltaAngle(0, Engine::EulerAngles(Ship().GetObject().Rotation()).y);
  }
  float HealthLost() const { return Ship().MaxHealth() - Ship().Health(); }

  void Touch(Kind kind, Vec2 point) {
    Inputs.push_back({kind, 0, point.x, point.y});
    RunFrames();
  }

  // Even with no seconds given, frames run between the press and the release, since both go
  // through Touch.
  void Tap(Vec2 point, double seconds = 0) {
    Touch(Kind::PointerDown, point);
    RunSeconds(seconds);
    Touch(Kind::PointerUp, point);
  }

  Ref<SeaBattleHud> Hud;
  Ref<SeaBattleManager> Battle;
};

}  // namespace Brinehold
