#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Cargo;

// How full the hold is: a bar that glides to each new level, and turns red when nothing more fits.
class CapacityBar final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Show(const Cargo& cargo);

  Ui::Label& Caption() const;

 private:
  Ref<ProgressBar> _bar;
  bool _hasBeenShown = false;
};

}  // namespace Brinehold
