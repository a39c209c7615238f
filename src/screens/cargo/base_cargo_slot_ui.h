#pragma once

#include "engine/ui/extent.h"
#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class DraggableItemUI;
struct ItemPreset;

// One square of the cargo popup, which may hold a stack of goods. A tap describes them or, in transfer mode,
// moves them to the other area; a drag carries them to that area or to the discard zone.
class BaseCargoSlotUI : public Engine::Component, public Ui::IClickHandler, public Ui::IDragHandler {
 public:
  static constexpr float Side = 160;

  // Null while it is empty.
  virtual const ItemPreset* GetItemPreset() const = 0;
  virtual int GetItemAmount() const = 0;
  // The most that can be moved to the other area.
  virtual int GetMaxItemAmount() const = 0;
  bool IsEmpty() const { return GetItemPreset() == nullptr; }

  // Tells the player why not, if not.
  virtual bool CanTransferItems() const = 0;
  virtual void OnItemTransferred(int amount) = 0;
  virtual void OnItemDiscarded(int amount) = 0;

  // Asks how many to move, unless there is no choice.
  void ShowTransferCargoItemPopup();
  // Keeps the goods out of sight after the drag, until ResetSlot.
  void SetIsDiscarded(bool isDiscarded) { _isDiscarded = isDiscarded; }
  void ResetSlot();

 protected:
  // `scrollDirection` is that of the list around it.
  explicit BaseCargoSlotUI(Ui::Direction scrollDirection) : _scrollDirection(scrollDirection) {}

  void BuildSlot(Kit& ui);
  void Setup(bool isDuringTransferMode, DraggableItemUI& draggableItemUI);
  void RefreshSlot();

 private:
  void OnPointerClick(const Ui::Pointer& pointer) override;
  bool AcceptsDrag(const Ui::Pointer& pointer) override;
  void OnBeginDrag(const Ui::Pointer& pointer) override;
  void OnDrag(const Ui::Pointer& pointer) override;
  void OnEndDrag(const Ui::Pointer&) override { FinishDrag(); }
  // A drop may empty the square and hide it before the drag has ended.
  void OnDisable() override { FinishDrag(); }
  void FinishDrag();
  void RefreshVisibility();

  Ui::Direction _scrollDirection;
  Ref<FramedPicture> _itemContainer;
  Ref<DraggableItemUI> _draggableItemUI;
  int _shownAmount = 0;
  bool _isDuringTransferMode = false;
  bool _isDrag = false;
  bool _isDiscarded = false;
};

}  // namespace Brinehold
