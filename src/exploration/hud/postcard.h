#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A picture of an island or a ship, riding on a patch of sunny sea.
class Postcard final : public Engine::Component {
 public:
  explicit Postcard(float height) : _height(height) {}

  void Build(Kit& ui);
  void SetPicture(const Sprite& picture);

 private:
  void Start() override;

  float _height;
  Ref<Ui::Image> _rays;
  Ref<Ui::Image> _picture;
};

}  // namespace Brinehold
