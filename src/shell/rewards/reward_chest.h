#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Engine {
class RenderTexture;
}

namespace Brinehold {

class Sparkles;

// The chest of the reveal, with its glow and its count of cards. The model stands out of every scene's
// sight, where a camera of its own films it for the canvas.
class RewardChest final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Better rewards come in a better chest.
  void Fill(Rarity best);
  // Squats, springs up and throws its lid back; then the counter pops up.
  Engine::Sequence Open();
  // Where Open would leave it.
  void ResetChest();
  // The jolt with which a card leaves it.
  Engine::Tween Punch();
  void SetCardsAmount(size_t amount);
  void SetCardsAmountTextVisibilityState(bool state) { _counter->SetActive(state); }

 private:
  void Update() override;
  void OnDestroy() override { Engine::Destroy(_studio); }

  void BuildStudio();
  void PlayGlow();

  Ref<Engine::Object> _studio;
  Ref<Engine::Object> _chest;
  Ref<Engine::Object> _chestLid;
  Ref<Engine::Object> _glow;
  Ref<Sparkles> _sparkles;
  Ref<Engine::Object> _counter;
  Ref<Ui::Label> _cardsAmountText;
  std::shared_ptr<Engine::RenderTexture> _film;
  float _age = 0;
};

}  // namespace Brinehold
