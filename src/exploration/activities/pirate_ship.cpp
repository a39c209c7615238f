/*
 * Sends a pirate ship on a straight course past the player. OnCreated sets the heading once,
 * Update moves the ship along it, and Release ends the voyage.
 */
#include "exploration/activities/pirate_ship.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "exploration/objects/visual_loader.h"
#include "exploration/player/foam_trail_effect.h"
#include "shell/ship/ship_on_water.h"
#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"
#include "state/util/randomizer.h"

namespace Brinehold {

using namespace Engine;

const ExplorationActivityPreset& PirateShip::LoadActivityPreset(int tier) {
  return CommonGameAssets::GetPiratesActivityPreset(tier);
}

const PiratesActivityPreset& PirateShip::ActivityPreset() const {
  // The cast relies on LoadActivityPreset, which supplies the pirates' own preset.
  return static_cast<const PiratesActivityPreset&>(GetExplorationActivityPreset());
}

std::vector<MissionObjective> PirateShip::GetMissionObjectives() const {
  return ActivityPreset().GetMissionObjectives();
}

void PirateShip::OnCreated(Vec3 position, Object& currentTarget, int tier) {
  RandomExplorationActivity::OnCreated(position, currentTarget, tier);
  LoadVisual(ActivityPreset().VisualReference, [this] { OnVisualLoaded(); });

  // A random point in the unit sphere is scaled by 100 to 200. A point 0.5 from the centre and a
  // factor of 160 make the ship aim 80 metres off.
  const Vec3 offset = Random().InsideUnitSphere() * Randomizer::GetRandomNumber(MovementOffset);
  GetObject().LookAt(Flattened(currentTarget.Position() + offset));
  _isSailing = true;
}

void PirateShip::OnVisualLoaded() {
  GetVisualLoader().CurrentVisual()->Add<ShipOnWater>();
  _foamTrailEffect = VisualsContainer().Add<FoamTrailEffect>();
  _foamTrailEffect->Show();
}

void PirateShip::Update() {
  RandomExplorationActivity::Update();
  // Checked after the base update, which may complete and release the ship in this very frame.
  if (!_isSailing) return;
  // At 15 metres a second, a frame of 0.02 seconds moves it 0.3 metres.
  GetObject().SetPosition(GetObject().Position() + GetObject().Forward() * ShipSpeed * Time::Delta());
}

void PirateShip::Release() {
  _isSailing = false;
  // Still empty if the ship is released before its visual has loaded.
  if (_foamTrailEffect) _foamTrailEffect->Hide();
  RandomExplorationActivity::Release();
}

}  // namespace Brinehold
