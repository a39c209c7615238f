/*
 * Supplies the shared pieces of dropping anchor: a wide gold button centred in its parent, and a
 * splash made of particles, a sound and a heavy buzz.
 */
#include "exploration/hud/anchor_drop.h"

#include "shell/effects/particle_effects.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold::AnchorDrop {
namespace {

constexpr float ButtonWidth = 560;
constexpr float SplashScale = 22;

}  // namespace

// No click handler is set here, so the caller adds its own to the returned node.
Ui::Node<PushButton> BuildButton(Kit& ui) {
  return ui.Button(Sprite{"icons/anchor"}, "Drop anchor", Tone::Gold, ButtonSize::Large)
      .Width(ButtonWidth)
      .AlignSelf(Ui::Align::Center);
}

void PlaySplash(Engine::Vec3 position) {
  ParticleEffects::PlayAt(ParticleEffects::WaterSplash, position, SplashScale);
  GeneralServicesManager::Sounds().PlayCannonMissSfx();
  GeneralServicesManager::Vibrix().PlayHeavyImpactHaptic();
}

}  // namespace Brinehold::AnchorDrop
