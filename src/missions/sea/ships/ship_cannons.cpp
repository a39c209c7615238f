/*
 * Turns a pull on the screen into a volley of balls. Aim runs while the pull lasts and writes the
 * arc into `_calculatedTrajectory`, which the line and the ring then show; the aim counts as
 * active as long as that vector holds points. FireBall takes the arc's last point as its target,
 * adds a random miss, ends the aim and sends the balls off along fanned copies of a fresh curve.
 * The view widens with the pull and returns to `_initialFOV` once the aim ends.
 */
#include "missions/sea/ships/ship_cannons.h"

#include <utility>

#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "missions/sea/arena/area_indicator.h"
#include "missions/sea/arena/ball.h"
#include "missions/sea/ships/battle_ship.h"
#include "missions/sea/ships/crew_bonus.h"
#include "shell/effects/particle_effects.h"
#include "shell/kit/theme.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr int BaseDamage = 10;
constexpr int LevelsPerCannon = 3;
constexpr float FanWidth = 40;  // Shared out among the balls of a volley.
constexpr float WidestSpread = 40;
// A volley is in the air, or its smoke is, for about a second and a half: a quick player has three there.
constexpr int VolleysStocked = 3;
constexpr float NarrowestSpread = 15;

constexpr int NumTrajectoryPoints = 5;
constexpr float TrajectoryControlHeight = 15;
constexpr float ArcStartWidth = 2.4f;
constexpr float ArcEndWidth = 5;
constexpr int ArcSmoothing = 6;
constexpr auto RingColor = Theme::Gold.WithAlpha(0.3f);

constexpr float MaxFOV = 75;
constexpr float FovChangeDuration = 0.2f;
constexpr float BestObserverMultiplier = 1.2f;

int SkillValue(CombatSkillType skill) {
  return static_cast<int>(GameServicesManager::Instance().GetCrewService().GetSkillValue(skill));
}

}  // namespace

ShipCannons::ShipCannons(VirtualCamera& camera) : _virtualCamera(camera) {}

// The first point stays put, so that all balls share one muzzle. With five points and an offset of
// 16 the shifts are 0, 4, 8, 12 and 16. A single point never enters the loop, which would
// otherwise divide by zero.
std::vector<Vec3> ShipCannons::GradualOffsetPath(std::vector<Vec3> points, float maxOffset) {
  for (size_t i = 1; i < points.size(); ++i) {
    points[i].x += maxOffset * static_cast<float>(i) / static_cast<float>(points.size() - 1);
  }
  return points;
}

int ShipCannons::CalculateDamage() { return BaseDamage + SkillValue(CombatSkillType::DevastatingStrikes); }

// The division drops the remainder: level 7 gives 1 + 7 / 3 = 3 cannons, before the skill's are
// added.
int ShipCannons::CalculateCannonAmount() {
  ShipService& ships = GameServicesManager::Instance().GetShipService();
  const int level = ships.GetShipStat(ships.GetCurrentSelectedShipId(), ShipStatType::Cannons).CurrentLevel();
  return 1 + level / LevelsPerCannon + SkillValue(CombatSkillType::IncreasedCannonArsenal);
}

void ShipCannons::Assemble() {
  _ship = GetObject().Get<BattleShip>();
  _areaIndicator = Spawn<AreaIndicator>(&GetObject(), RingColor);
  _trajectoryRenderer = Spawn<LineRenderer>(&GetObject());
  _trajectoryRenderer->StartWidth = ArcStartWidth;
  _trajectoryRenderer->EndWidth = ArcEndWidth;
  _trajectoryRenderer->Smoothing = ArcSmoothing;
  _trajectoryRenderer->Tint = Theme::Gold;
}

void ShipCannons::Start() {
  _initialFOV = _virtualCamera->FieldOfView;
  // Three cannons, for example, stock nine balls.
  const int balls = CalculateCannonAmount() * VolleysStocked;
  Ball::Stock(balls);
  // And what the first volleys look like as they leave and land, so that they make no objects either.
  ParticleEffects::Stock(ParticleEffects::MuzzleFlash, 1);
  ParticleEffects::Stock(ParticleEffects::WaterSplash, balls);
  ParticleEffects::Stock(ParticleEffects::Explosion, CalculateCannonAmount());
}

// Works on the view that Start took from the camera, so it has to come after Start. A second call
// would scale the result of the first.
void ShipCannons::SetCrew(float canoneerAverage, float observerAverage) {
  _canoneerCrewStatAverageNormalized = canoneerAverage;
  _initialFOV = CalculateFinalStat(_initialFOV, observerAverage, BestObserverMultiplier);
  _virtualCamera->FieldOfView = _initialFOV;
}

void ShipCannons::Aim(Vec2 pullStart, Vec2 pullEnd) {
  const Camera& camera = *Camera::Main();
  const Vec3 ship = GetObject().Position();
  // Both ends of the pull are unprojected at the ship's depth, so that their difference is a
  // direction in the ship's surroundings. Start minus end points against the pull.
  const float depth = camera.WorldToScreen(ship).z;
  const Vec3 away = camera.ScreenToWorld({pullStart, depth}) - camera.ScreenToWorld({pullEnd, depth});
  const float pull = glm::distance(pullStart, pullEnd) / Ui::CanvasScaler{}.ScaleFor(Ui::ScreenSize());
  // A pull of 50 units reaches 30 metres. The same number is added to the view as degrees, up to
  // MaxFOV.
  const float force = pull * ForceMultiplier;

  ChangeFieldOfView(std::min(_initialFOV + force, MaxFOV));
  FillTrajectory(ship + Normalized(Flattened(away)) * force, _calculatedTrajectory);
  _trajectoryRenderer->Points = _calculatedTrajectory;
  _areaIndicator->SetTarget(_calculatedTrajectory.back(), Spread());
}

void ShipCannons::FireBall(int count) {
  if (!IsAiming()) return;
  // Drawn separately for X and Z, so the landing points fill a square around the target, not a
  // circle.
  const Vec3 miss{Random().Range(-Spread(), Spread()), 0, Random().Range(-Spread(), Spread())};
  std::vector<Vec3>& trajectory = _volleyTrajectory;
  // Has to come before StopAiming, which empties the vector that the target is read from.
  FillTrajectory(_calculatedTrajectory.back() + miss, trajectory);
  StopAiming();
  OnFired.Raise(LookRotation(trajectory[1] - trajectory[0]));

  // Every ball of a volley strikes alike.
  const int damage = CalculateDamage();
  // Four balls are 10 apart, at -15, -5, 5 and 15; a single one flies straight at 0. The more
  // balls, the denser the fan, never the wider.
  const float spacing = FanWidth / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float offset = spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    std::vector<Vec3> path = GradualOffsetPath(trajectory, offset);
    Ball& ball = Ball::Load(path.front());
    ball.InitBall(GetObject(), damage);
    path.erase(path.begin());  // The tween starts from where the ball is.
    Tweens::Path(ball.GetObject(), std::move(path), Ball::FlightSeconds).SetEase(Ease::Linear);
  }
}

// Emptying the arc is what makes IsAiming false, so a second FireBall without a new Aim does
// nothing.
void ShipCannons::StopAiming() {
  _calculatedTrajectory.clear();
  _trajectoryRenderer->Points.clear();
  _areaIndicator->Hide();
  ChangeFieldOfView(_initialFOV);
}

// From 40 with an average of 0 down to 15 with 1; an average of 0.5 gives 27.5.
float ShipCannons::Spread() const {
  return Lerp(WidestSpread, NarrowestSpread, _canoneerCrewStatAverageNormalized);
}

// A quadratic Bézier curve from the muzzle down to the water.
void ShipCannons::FillTrajectory(Vec3 landing, std::vector<Vec3>& points) const {
  const Vec3 start = _ship->Muzzle();
  const Vec3 end = Flattened(landing);
  // The curve is drawn towards this point but doesn't reach it: halfway along it is 7.5 above the
  // straight line, half of the control height.
  const Vec3 control = (start + end) / 2.0f + Axis::Up * TrajectoryControlHeight;
  points.resize(NumTrajectoryPoints);
  for (int i = 0; i < NumTrajectoryPoints; ++i) {
    const float t = static_cast<float>(i) / (NumTrajectoryPoints - 1);
    // Interpolating between two interpolations gives the curve. At t = 0 it is exactly the muzzle
    // and at t = 1 exactly the landing, which FireBall relies on when it reads the last point.
    points[i] = Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
  }
}

void ShipCannons::ChangeFieldOfView(float degrees) {
  VirtualCamera& camera = *_virtualCamera;
  // A pull held still asks for the same view every frame: the tween under way goes there, or it is there.
  const bool isOnItsWay = degrees == std::exchange(_fovGoal, degrees) && _fovTween.IsActive();
  if (isOnItsWay || (!_fovTween.IsActive() && camera.FieldOfView == degrees)) return;
  // The old tween goes first, or two of them would write the same field. The new one sets out from
  // the present value, so the view doesn't jump.
  _fovTween.Kill();
  _fovTween = Tweens::Value(camera, camera.FieldOfView, degrees, FovChangeDuration,
                            [&camera](float value) { camera.FieldOfView = value; });
}

}  // namespace Brinehold
