#pragma once

#include "engine/ui/pointer.h"
#include "screens/cargo/base_cargo_slot_ui.h"

namespace Brinehold {

// A part of the cargo popup onto which goods can be dropped. It lights up while they are held over it.
class CargoDropTarget : public Engine::Component, public Ui::IDropHandler, public Ui::IHoverHandler {
 protected:
  // Makes its panel, with the contents in a column.
  void BuildPanel(Kit& ui, Engine::Color color, const Engine::Action& contents);

  virtual bool Accepts(const BaseCargoSlotUI& slot) const = 0;
  // The slot is accepted and not empty.
  virtual void Receive(BaseCargoSlotUI& slot) = 0;
  virtual void SetHighlight(bool isOn);

 private:
  void OnDrop(const Ui::Pointer& pointer) override;
  void OnPointerEnter(const Ui::Pointer& pointer) override { SetHighlight(FindOffer(pointer) != nullptr); }
  void OnPointerExit(const Ui::Pointer&) override { SetHighlight(false); }
  BaseCargoSlotUI* FindOffer(const Ui::Pointer& pointer) const;

  Ref<Ui::Shape> _background;
};

// One of the two areas that hold goods. It takes those of the other, whose squares are TSlots.
template <typename TSlot>
class CargoDroppableView : public CargoDropTarget {
 private:
  bool Accepts(const BaseCargoSlotUI& slot) const override { return dynamic_cast<const TSlot*>(&slot); }
  void Receive(BaseCargoSlotUI& slot) override {
    if (slot.CanTransferItems()) slot.ShowTransferCargoItemPopup();
  }
};

}  // namespace Brinehold
