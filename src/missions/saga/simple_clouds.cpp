/*
 * Scatters clouds at random through a box around its own object and keeps them for reuse. Hiding
 * without clearing only switches the object off, so the next ShowClouds brings the same clouds
 * back unless it is forced to regenerate.
 */
#include "missions/saga/simple_clouds.h"

#include <array>

#include "missions/saga/cloud.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Clouds are bright all round, so they take only some of their colour from the light.
std::shared_ptr<Material> Vapour(uint32_t color) {
  return std::make_shared<Material>(Material{.Paint = Color::Hex(color), .Glow = 0.6f});
}

}  // namespace

void SimpleClouds::ShowClouds(bool forceRegenerate) {
  SetActive(true);
  if (!_clouds.empty() && !forceRegenerate) return;
  ClearClouds();
  GenerateClouds();
}

void SimpleClouds::HideClouds(bool clear) {
  if (clear) ClearClouds();
  SetActive(false);
}

void SimpleClouds::GenerateClouds() {
  using Randomizer::GetRandomNumber;
  // Made once per generation and shared among the clouds, rather than one material for each.
  const std::array cloudMaterials{Vapour(0xF6FAFF), Vapour(0xE9F3FF), Vapour(0xDAEAFC)};
  const Vec2 area = _settings.AreaSize;
  for (int i = 0; i < _settings.CloudCount; ++i) {
    // AreaSize holds half extents, so an x of 50 spreads the clouds from -50 to 50.
    const Vec3 position{GetRandomNumber(-area.x, area.x), GetRandomNumber(_settings.AreaHeight),
                        GetRandomNumber(-area.y, area.y)};
    const float scale = GetRandomNumber(_settings.CloudSize);
    auto& cloud = Spawn<Cloud>(&GetObject());
    cloud.Setup(position, scale, Randomizer::GetRandomElement(cloudMaterials));
    _clouds.emplace_back(cloud);
  }
}

void SimpleClouds::ClearClouds() {
  // The list holds mere references, so the objects are destroyed before it is emptied.
  for (const Ref<Cloud>& cloud : _clouds) Destroy(cloud->GetObject());
  _clouds.clear();
}

}  // namespace Brinehold
