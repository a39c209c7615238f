/*
 * Lays sparkles over its parent and, on Play, sets off a burst, a sound and a haptic together
 * while the parent springs back to its normal scale. It must therefore have a parent.
 */
#include "screens/celebration.h"

#include "engine/tween/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

constexpr int SparkleCount = 22;
constexpr float BounceScale = 1.08f;
constexpr float BounceSeconds = 0.5f;

}  // namespace

void Celebration::Build(Kit& ui) {
  ui.Self().Fill().Untouchable();
  _sparkles = ui.Add<Sparkles>().Fill();
}

void Celebration::Play() {
  _sparkles->Burst({.Tint = Theme::Gold, .Radius = 60}, SparkleCount);
  GeneralServicesManager::Sounds().PlayRewardRevealSfx();
  GeneralServicesManager::Vibrix().TriggerHapticFeedback(Engine::HapticPreset::Success);

  Engine::Object& picture = *GetObject().Parent();
  // Lets Play be called again in mid-bounce: the scale jumps to 1.08 and settles at 1.
  Engine::Tweens::KillAll(picture);
  picture.SetLocalScale(BounceScale);
  Engine::Tweens::Scale(picture, 1, BounceSeconds).SetEase(Engine::Ease::OutElastic);
}

}  // namespace Brinehold
