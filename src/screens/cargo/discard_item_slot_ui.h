#pragma once

#include "screens/cargo/cargo_drop_target.h"

namespace Brinehold {

// The bin beside the hold. Goods that are dropped on it are thrown away, once the player has said how many.
class DiscardItemSlotUI final : public CargoDropTarget {
 public:
  void Build(Kit& ui);

 private:
  bool Accepts(const BaseCargoSlotUI& slot) const override;
  void Receive(BaseCargoSlotUI& slot) override;
  void SetHighlight(bool isOn) override;
  void Discard(int amount);
  void Keep();

  Ref<Engine::Object> _bin;
  Ref<BaseCargoSlotUI> _draggedSlot;  // From the drop until the answer.
};

}  // namespace Brinehold
