#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Reward;

// The caption beside a revealed card: its name, rarity and description.
class CardInfoUI final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Fills it, and returns its sliding in.
  Engine::Sequence Show(const Reward& reward);
  void Hide();
  void HideAnimation();

 private:
  Ref<Ui::Label> _nameText;
  Ref<Ui::Label> _rarityText;
  Ref<Ui::Label> _descText;
  Ref<Ui::CanvasGroup> _canvasGroup;
  Ref<Ui::Rect> _rectTransform;
};

}  // namespace Brinehold
