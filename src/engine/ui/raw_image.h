#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine::Ui {

// A whole texture, stretched over the rectangle; usually what a camera has drawn.
class RawImage : public Graphic {
 public:
  explicit RawImage(std::shared_ptr<Texture> texture = nullptr) : _texture(std::move(texture)) {}

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  void SetRadius(float radius) { _radius = radius; }

  void Paint(Painter& painter, const Box& box) override;

 private:
  std::shared_ptr<Texture> _texture;
  float _radius = 0;
};

}  // namespace Engine::Ui
