#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A product's picture, shining on a patch of sea.
class ProductBanner final : public Engine::Component {
 public:
  explicit ProductBanner(float pictureSize) : _pictureSize(pictureSize) {}

  void Build(Kit& ui);
  void SetPicture(const Sprite& picture);

 private:
  float _pictureSize;
  Ref<Ui::Image> _image;
};

}  // namespace Brinehold
