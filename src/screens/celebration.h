#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Sparkles;

// The cheer for something gained. Lay it over a picture: that bounces, with sparkles, a chime and a buzz.
class Celebration final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void Play();

 private:
  Ref<Sparkles> _sparkles;
};

}  // namespace Brinehold
