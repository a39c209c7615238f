#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

struct ItemPreset;

// The left side of every card that buys or sells goods: their picture, name and rarity, and how many are
// held.
class ItemSummary final : public Engine::Component {
 public:
  // The least width of the price beside it, so that the prices of a list line up.
  static constexpr float PriceWidth = 284;

  void Build(Kit& ui);
  void Show(const ItemPreset& item);
  // "x10", on the picture.
  void SetQuantity(int quantity);
  // Hidden at zero.
  void SetHeldAmount(int pieces);
  // The column beside the picture, for adding a line.
  Engine::Object& Lines() const;
  // The picture jumps, and the change to the hold floats up from it.
  void PlayTrade(int piecesGained);

 private:
  Ref<FramedPicture> _itemIcon;
  Ref<Ui::Label> _itemNameText;
  Ref<Ui::Label> _rarityText;
  Ref<Ui::Label> _cargoAmountText;
  Engine::Tween _jump;
};

}  // namespace Brinehold
