#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The red dot on a corner that says something is waiting. It shows "!" until it is given a count.
class CountBadge final : public Engine::Component {
 public:
  void Build(Kit& ui);

  // Hides it at zero.
  void SetCount(int count);

 private:
  Ref<Ui::Label> _count;
};

}  // namespace Brinehold
