/*
 * Plays a sea battle through touches alone, looking at the world afresh before each one. Each
 * round of the fight picks a goal, weighs the headings that lead there, makes at most one turning
 * tap, and then fires if a pirate is near and the way ahead is clear. The tactic decides whether
 * danger and gunnery count at all. The script command wraps this in steps that either demand an
 * outcome or just fight for a while.
 */
#include "hosts/headless/drive/sea_captain.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/picking.h"
#include "hosts/targets/failure.h"
#include "missions/sea/arena/arena.h"
#include "missions/sea/arena/bomb_obstacle.h"
#include "missions/sea/arena/health_upgrade.h"
#include "missions/sea/arena/sea_battle_island.h"
#include "missions/sea/sea_battle_manager.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "missions/sea/ships/ship_cannons.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;

constexpr double LongestBattleSeconds = 400;
constexpr double PauseSeconds = 0.25;  // Between touches; any less and two would be a double tap.
constexpr double AimSeconds = 0.45;

constexpr float FiringRange = 190;
constexpr float Overshoot = 60;  // Balls fly low, so a long one strikes on its way and a short one is lost.
constexpr float StandOff = 130;
constexpr float RepairShare = 0.45f;  // Of the hit points.

constexpr int MostTaps = 6;  // Half a circle.
constexpr float LookAhead = 70;
constexpr float Clearance = 20;
// What a heading costs, counted in degrees off the course.
constexpr float CostOfTap = 8;
// Outweighs all else: the worst course costs 180 for the angle and 6 * 8 = 48 for the taps, 228
// together, so a heading with one danger fewer wins whatever its angle.
constexpr float CostOfDanger = 300;

template <typename T>
Vec3 PlaceOf(const T& thing) {
  return thing.GetObject().Position();
}

// Null for an empty list; of two equally near, the first stays.
template <typename T>
T* Nearest(const std::vector<Ref<T>>& things, Vec3 from) {
  T* nearest = nullptr;
  for (const Ref<T>& thing : things) {
    if (!nearest || glm::distance(PlaceOf(*thing), from) < glm::distance(PlaceOf(*nearest), from)) {
      nearest = thing.Get();
    }
  }
  return nearest;
}

// The outcome to check is passed as a member function, so winning and losing share one step.
// Running out of time fails either wish.
Step FightToTheEnd(SeaCaptain::Tactic tactic, bool (SeaCaptain::*isAsWished)() const) {
  return [=](Driver& driver) {
    SeaCaptain captain{driver, tactic};
    captain.Fight(LongestBattleSeconds);
    if ((captain.*isAsWished)()) return;
    Fail("the sea battle was {}", captain.HasWon() ? "won" : captain.HasLost() ? "lost" : "never decided");
  };
}

Step ReadSeaBattle(Arguments& arguments) {
  const std::string wish = arguments.TakeWord("win, lose or fight");
  if (wish == "win") return FightToTheEnd(SeaCaptain::Tactic::Gunnery, &SeaCaptain::HasWon);
  if (wish == "lose") return FightToTheEnd(SeaCaptain::Tactic::Folly, &SeaCaptain::HasLost);
  if (wish != "fight") Fail("\"{}\" is not win, lose or fight", wish);
  // The duration is taken while the script is read, so a bad one fails before play begins.
  return [seconds = arguments.TakeDuration()](Driver& driver) {
    SeaCaptain{driver, SeaCaptain::Tactic::Gunnery}.Fight(seconds);
  };
}

}  // namespace

SeaCaptain::SeaCaptain(Driver& driver, Tactic tactic) : _driver(driver), _hand(driver), _tactic(tactic) {
  _driver.Game();
  // The condition also stores the battle it finds, which every other method relies on.
  if (!_driver.WaitUntil([&] { return bool{_battle = FindFirst<SeaBattleManager>()}; })) {
    Fail("there is no sea battle");
  }
  _driver.Frame();
  _islands = FindAll<SeaBattleIsland>();
  _bombs = FindAll<BombObstacle>();
  if (Time::Scale() == 0) {
    for (const char* button : {"NextButton", "ToBattleButton"}) _hand.Tap(_hand.Aim(Target::Named(button)));
  }
  // Shots are gripped at the middle of the screen, so nothing of the interface may still cover it.
  _driver.WaitUntil([] { return !Ui::IsOverInterface(Ui::ScreenSize() / 2.0f); });
}

bool SeaCaptain::HasWon() const { return _battle->EnemyShips().empty(); }

// When the last pirate and the player have both gone down, it counts as won.
bool SeaCaptain::HasLost() const { return !HasWon() && _battle->PlayerShip().IsDestroyed(); }

// Every round waits at some point, in steering, in firing or in the plain pause, so time moves on
// and the loop can end. The limit is in unscaled time, which also runs while the game's own time
// stands still.
void SeaCaptain::Fight(double seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (!HasWon() && !HasLost() && Time::UnscaledNow() < end) {
    // Never null here, as the loop goes on only while there are enemy ships.
    const Ref<MiniGameEnemyShip> pirate = Nearest(_battle->EnemyShips(), Position());
    const bool isInRange = glm::distance(PlaceOf(*pirate), Position()) < FiringRange;
    const int taps = ChooseTurn(ChooseGoal(*pirate));
    if (taps != 0) Steer(taps);

    const bool hasSeaRoom = DangerAlong(_battle->PlayerShip().GetObject().Forward()) == 0;
    // Steering has let time pass, so the pirate may have gone or sunk since it was chosen. The sea
    // room is likewise measured along the bow after the tap.
    if (_tactic == Tactic::Gunnery && isInRange && hasSeaRoom && pirate && !pirate->IsDestroyed()) {
      FireAt(pirate);
    } else if (taps == 0) {
      _driver.Wait(PauseSeconds);
    }
  }
}

Vec3 SeaCaptain::Position() const { return PlaceOf(_battle->PlayerShip()); }

Vec3 SeaCaptain::ChooseGoal(const MiniGameEnemyShip& pirate) const {
  if (_tactic == Tactic::Folly) return PlaceOf(pirate);
  const MiniGamePlayerShip& ship = _battle->PlayerShip();
  // A damaged ship goes for the nearest repair before any pirate: with 100 hit points at most,
  // below 45. With no repair afloat it fights on.
  if (ship.Health() < ship.MaxHealth() * RepairShare) {
    if (const auto* repair = Nearest(FindAll<HealthUpgrade>(), Position())) return PlaceOf(*repair);
  }
  const Vec3 toPirate = PlaceOf(pirate) - Position();
  if (glm::length(toPirate) > StandOff) return PlaceOf(pirate);
  // Near enough: go round it, by the side that needs the smaller turn.
  const Vec3 abeam = glm::cross(Axis::Up, toPirate);
  // The goal lies at right angles to the pirate's bearing and moves along with the ship, which
  // makes a circle. That circle starts at 130, well inside the firing range of 190.
  return Position() + (glm::dot(abeam, ship.GetObject().Forward()) > 0 ? abeam : -abeam);
}

// Tries each count of taps from a half turn left to a half turn right. At 30 degrees a tap, a goal
// 90 degrees to the right costs 90 with no tap, 30 + 16 = 46 with two and 0 + 24 = 24 with three,
// so three wins if no danger lies there.
int SeaCaptain::ChooseTurn(Vec3 goal) const {
  const Vec3 bow = _battle->PlayerShip().GetObject().Forward();
  int best = 0;
  float lowestCost = std::numeric_limits<float>::infinity();
  for (int taps = -MostTaps; taps <= MostTaps; ++taps) {
    const Vec3 heading = Euler(0, static_cast<float>(taps) * MiniGamePlayerShip::RotationAngle, 0) * bow;
    const float cost = Angle(heading, goal - Position()) + CostOfTap * static_cast<float>(std::abs(taps)) +
                       (_tactic == Tactic::Gunnery ? CostOfDanger * DangerAlong(heading) : 0);
    if (cost >= lowestCost) continue;
    lowestCost = cost;
    best = taps;
  }
  return best;
}

// How many things that hurt lie just ahead that way.
float SeaCaptain::DangerAlong(Vec3 direction) const {
  const Vec3 from = Position();
  const Vec3 to = from + direction * LookAhead;
  float danger = std::abs(to.x) > Arena::HalfWidth || std::abs(to.z) > Arena::HalfDepth ? 1 : 0;
  // Measures from the thing to the nearest point of the stretch ahead; whatever lies behind is
  // ignored. A pirate counts within 20 + 20 = 40: one 60 ahead and 30 aside does, and so does one
  // 100 dead ahead, being 30 past the end of the stretch. The direction must have length one.
  const auto beware = [&](Vec3 place, float radius) {
    const float ahead = glm::dot(place - from, direction);
    const Vec3 closest = from + direction * std::min(ahead, LookAhead);
    if (ahead > 0 && glm::distance(closest, place) < radius + Clearance) ++danger;
  };
  for (const auto& island : _islands) beware(PlaceOf(*island), SeaBattleIsland::Radius);
  for (const auto& pirate : _battle->EnemyShips()) beware(PlaceOf(*pirate), Clearance);
  for (const auto& bomb : _bombs) {
    // The list was made when the battle began, so a bomb in it may be gone by now.
    if (bomb && !bomb->HasExploded()) beware(PlaceOf(*bomb), BombObstacle::Radius);
  }
  return danger;
}

// One tap; the next look decides on the rest.
void SeaCaptain::Steer(int taps) {
  // On a screen of 540 by 1170 this touches x 135 for left or 405 for right, at y 468.
  _hand.Tap(Ui::ScreenSize() * Vec2{taps < 0 ? 0.25f : 0.75f, 0.4f});
  _driver.Wait(PauseSeconds);
}

void SeaCaptain::FireAt(const Ref<MiniGameEnemyShip>& pirate) {
  const Vec2 grip = Ui::ScreenSize() / 2.0f;
  const float pixelsPerMetre = Ui::CanvasScaler{}.ScaleFor(Ui::ScreenSize()) / ShipCannons::ForceMultiplier;
  _hand.Press(grip);
  const double letGo = Time::UnscaledNow() + AimSeconds;
  // Aims anew on every pass, since both ships keep moving while the finger is down.
  while (pirate && Time::UnscaledNow() < letGo) {
    // A ball takes a second to the end of its arc, and meets the pirate before that.
    const float distance = glm::distance(PlaceOf(*pirate), Position());
    const float range = distance + Overshoot;
    // Leads the target by its flight time. At a distance of 120 the range is 180, so the ball is
    // there after 120 / 180 of its second, and the pirate's velocity is counted for that long.
    const Vec3 shot = PlaceOf(*pirate) + pirate->Velocity() * (distance / range) - Position();
    const float foreshortening = Camera::Main()->GetObject().Up().z;
    _hand.Move(grip - Normalized(Vec2{shot.x, shot.z / foreshortening}) * range * pixelsPerMetre);
  }
  // Reached also when the pirate vanished while aiming, so the finger is not left down.
  _hand.Release();
  _driver.Wait(PauseSeconds);
}

Command SeaBattleCommand() { return {"win, lose, fight SECONDS", ReadSeaBattle}; }

}  // namespace Brinehold::Drive
