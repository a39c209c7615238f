#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class Sparkles;

// A card in the colour of one rarity. It leaves the chest face down and turns over as it lands.
// Spots are anchored positions.
class CardView final : public Engine::Component {
 public:
  explicit CardView(Rarity rarity) : _rarity(rarity) {}

  void Build(Kit& ui);

  void SetupCard(std::string_view desc, const Sprite& icon, Engine::Vec2 initialSpot);
  // The flight. The caption's tween plays along with its second half.
  Engine::Sequence Show(Engine::Vec2 middle, Engine::Vec2 destination, const Engine::Tween& cardInfoTween,
                        Engine::Action onCompleted);
  void HideCard(Engine::Vec2 initialSpot);

 private:
  void LateUpdate() override;

  void BuildBack(Kit& ui);
  void BuildFace(Kit& ui);
  void PutAt(Engine::Vec2 spot);
  void Celebrate();

  Rarity _rarity;
  Ref<Ui::Rect> _rect;
  Ref<Engine::Object> _card;  // The part that turns over; its light does not.
  Ref<Engine::Object> _back;
  Ref<Engine::Object> _face;
  Ref<Ui::Label> _descText;
  Ref<Ui::Image> _icon;
  Ref<Sparkles> _sparkles;
};

}  // namespace Brinehold
