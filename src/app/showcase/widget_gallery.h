#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A window with those widgets and text styles that the sample merchant does not use.
class WidgetGallery final : public Engine::Component {
 public:
  void Build(Kit& ui);
};

}  // namespace Brinehold
