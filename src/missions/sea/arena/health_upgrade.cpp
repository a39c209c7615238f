/*
 * Sets out a floating repair kit ringed with lime ripples, which heals the player's ship at the
 * first touch, then shrinks and is destroyed.
 */
#include "missions/sea/arena/health_upgrade.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "missions/sea/contacts.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/effects/particle_effects.h"
#include "shell/kit/theme.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float Reach = 14;  // Generous, as the ship turns in coarse steps.
constexpr float ModelScale = 5.5f;
constexpr float RippleScale = 14;
constexpr float ShrinkSeconds = 0.2f;

}  // namespace

void HealthUpgrade::Assemble() {
  Object& object = GetObject();
  object.SetLayer(HelmforgeConstants::Layers::Collectable);
  Object& model = SpawnModel("props/repair_kit", &object);
  model.SetLocalScale(ModelScale);
  model.Add<Animator>();

  ParticleSystem& ripples = ParticleEffects::Ripples(object.CreateChild("Ripples"));
  ripples.GetObject().SetLocalScale(RippleScale);
  ripples.Style.StartColor = ripples.Style.EndColor = Theme::Lime;

  AddTrigger<SphereCollider>(object, Reach).OnTriggerEnter.Subscribe(*this, &HealthUpgrade::OnTriggerEnter);
}

void HealthUpgrade::OnTriggerEnter(Collider& other) {
  const auto player = ShipOf<MiniGamePlayerShip>(other);
  // The flag is set only once a player has been found, so a pirate passing through does not use
  // the kit up. The trigger stays on during the 0.2 seconds of shrinking, and the flag keeps a
  // second contact from healing again.
  if (!player || std::exchange(_isTaken, true)) return;
  player->GetHeal(HealAmount);
  // InBack makes the kit swell a little before it shrinks away.
  Tweens::Scale(GetObject(), 0, ShrinkSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
    Destroy(GetObject());
  });
}

}  // namespace Brinehold
