#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A bar in a dark groove, with an optional text over it.
class ProgressBar final : public Engine::Component {
 public:
  explicit ProgressBar(Engine::Color color) : _color(color) {}

  void Build(Kit& ui);

  // From 0 to 1.
  void SetValue(float share);
  void SetText(std::string_view markup);

  // For tweening its fill amount, or changing its colour.
  Ui::Shape& Fill() const { return *_fill; }
  Ui::Label& Caption() const { return *_caption; }

 private:
  Engine::Color _color;
  Ref<Ui::Shape> _fill;
  Ref<Ui::Label> _caption;
};

}  // namespace Brinehold
