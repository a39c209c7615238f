/*
 * Keeps a spawned ship model in step with the chosen ship and its hull colour. Assemble, Show and
 * the appearance event all lead to Refresh, which spawns a model only when the ship differs but
 * repaints the hull each time.
 */
#include "shell/ship/ship_model.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_instance.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

constexpr char HullMaterial[] = "Hull";

ShipService& Ships() { return GameServicesManager::Instance().GetShipService(); }

}  // namespace

void ShipModel::Assemble() {
  Ships().OnAppearanceChanged.Subscribe(*this, &ShipModel::Refresh);
  Refresh();
}

void ShipModel::Show(std::string shipId) {
  _chosenShipId = std::move(shipId);
  Refresh();
}

void ShipModel::Refresh() {
  const ShipPreset* preset =
      CommonGameAssets::GetShipPreset(_chosenShipId.value_or(Ships().GetCurrentSelectedShipId()));
  // An id without a preset leaves the present model as it was.
  if (!preset) return;

  const bool isAnotherShip = std::exchange(_shownShipId, preset->ShipId) != preset->ShipId;
  if (isAnotherShip) {
    // Hidden first, so that the old ship is not seen beside the new one however late its
    // destruction comes.
    if (_model) _model->SetActive(false);
    Engine::Destroy(_model);
    _model = Engine::SpawnModel(preset->ShipPrefabReference, &GetObject());
    _model->Add<Engine::Animator>();
    if (_swell) _model->Add<ShipOnWater>(*_swell);
  }
  _model->Get<Engine::MeshRenderer>()->SetPaint(
      HullMaterial, HelperExtensions::ToColor(Ships().GetShip().ShipBodyColor(), Constants::Brown));
  // Raised last, so that listeners find Model() already replaced and painted.
  if (isAnotherShip) OnModelChanged.Raise();
}

}  // namespace Brinehold
