/*
 * Keeps a chip showing the current energy out of the maximum. Build makes the chip that Start
 * fills in. Start calls RefreshEnergyText directly, so the icon is punched only when a change is
 * reported, not on the first showing.
 */
#include "missions/saga/energy_panel.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "missions/saga_service.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float IconPunch = 0.4f;

}  // namespace

void EnergyPanel::Build(Kit& ui) { _energyDescText = ui.Chip(Sprite{"currency/energy"}); }

void EnergyPanel::Start() {
  SagaService().GetMapSaga().OnEnergyChanged.Subscribe(*this, &EnergyPanel::OnEnergyChanged);
  RefreshEnergyText(SagaService().GetCurrentEnergy());
}

void EnergyPanel::OnEnergyChanged(int energy, bool /*hasMaxEnergy*/) {
  RefreshEnergyText(energy);
  // Ends a punch that is still running, so that the next one starts from the icon's resting scale
  // and quick changes don't add up.
  _pulse.Complete();
  _pulse = Engine::Tweens::PunchScale(_energyDescText->Icon().GetObject(), Engine::Vec3{IconPunch},
                                      Constants::HalfSecond);
}

void EnergyPanel::RefreshEnergyText(int currentEnergy) {
  _energyDescText->SetText(
      fmt::format(Constants::ProgressSourceText, currentEnergy, SagaService().GetMapSaga().GetMaxEnergy()));
}

}  // namespace Brinehold
