#pragma once

#include <string>
#include <utility>

namespace Engine {

// A picture, named by its address ("goods/timber"). It holds no pixels, so data tables can keep one
// without a world; Ui::SpriteAtlas finds the pixels when it is drawn. The empty sprite is no picture.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string address) : _address(std::move(address)) {}

  const std::string& Address() const { return _address; }
  explicit operator bool() const { return !_address.empty(); }
  bool operator==(const Sprite& other) const = default;

 private:
  std::string _address;
};

}  // namespace Engine
