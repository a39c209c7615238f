#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold {

class BattleShip;

// The player's guns, on the ship's own object: the aiming arc with its ring, the wider view, and the volley.
class ShipCannons final : public Engine::Component {
 public:
  // Metres of range for each unit of pull. A unit is a pixel of the reference screen, so that the same
  // movement of the thumb reaches as far on every phone.
  static constexpr float ForceMultiplier = 0.6f;

  explicit ShipCannons(Engine::VirtualCamera& camera);

  // A copy of the points that drifts along the world's X axis, from nothing to `maxOffset` at the last.
  static std::vector<Engine::Vec3> GradualOffsetPath(std::vector<Engine::Vec3> points, float maxOffset);
  // What a ball of the player's does, and how many fly at once, by the ship's and the captain's upgrades.
  static int CalculateDamage();
  static int CalculateCannonAmount();

  // Both from 0 to 1. Canoneers narrow the spread; observers widen the view.
  void SetCrew(float canoneerAverage, float observerAverage);

  // Like a slingshot: away from the pull, which is given in pixels.
  void Aim(Engine::Vec2 pullStart, Engine::Vec2 pullEnd);
  bool IsAiming() const { return !_calculatedTrajectory.empty(); }
  // Fires where it last aimed, give or take the spread.
  void FireBall(int count);
  void StopAiming();

  // With the direction in which the volley leaves.
  Engine::Event<Engine::Quat> OnFired;

 private:
  void Assemble() override;
  void Start() override;
  float Spread() const;
  // Into `points`, whose storage is kept: the aim is taken anew every frame.
  void FillTrajectory(Engine::Vec3 landing, std::vector<Engine::Vec3>& points) const;
  void ChangeFieldOfView(float degrees);

  Ref<Engine::VirtualCamera> _virtualCamera;
  Ref<BattleShip> _ship;  // Whose muzzle the balls leave from: found once, not in every frame of a pull.
  Ref<AreaIndicator> _areaIndicator;
  Ref<Engine::LineRenderer> _trajectoryRenderer;
  std::vector<Engine::Vec3> _calculatedTrajectory;
  std::vector<Engine::Vec3> _volleyTrajectory;  // The last volley's, whose storage the next one reuses.
  float _canoneerCrewStatAverageNormalized = 0;
  float _initialFOV = 0;
  Engine::Tween _fovTween;
  float _fovGoal = 0;
};

}  // namespace Brinehold
