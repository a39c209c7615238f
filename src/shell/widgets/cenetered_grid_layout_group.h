#pragma once

#include "engine/ui/grid_layout.h"

namespace Brinehold {

// A grid whose last row is aligned by its own length, and so centred under the others:
//   ui.Container<CeneteredGridLayoutGroup>(contents, 3);
class CeneteredGridLayoutGroup final : public Engine::Ui::GridLayout {
 public:
  using GridLayout::GridLayout;

  void SetLayoutVertical() override;
};

}  // namespace Brinehold
