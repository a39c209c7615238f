#pragma once

#include "engine/ui/layout.h"

namespace Engine::Ui {

// A row, whose children are centred across it, or a column, whose children stretch across it.
// See ShareRoom for how they share its length.
class FlowLayout : public Layout {
 public:
  explicit FlowLayout(Direction direction);

  void AlignChildren(Align align) override;
  // Where the children gather when room is left over. Stretch spreads them from end to end.
  void Justify(Align align) { SetAlignment(_direction, align); }

 private:
  Extent ContentWidth() override;
  Extent ContentHeight(float width) override;
  void ArrangeContent(const Box& inner) override;

  // Lists what each child asks of the length. The width matters to a column only.
  void GatherClaims(float width);
  float TotalGap() const;

  Direction _direction;
  std::vector<Claim> _claims;
};

}  // namespace Engine::Ui
