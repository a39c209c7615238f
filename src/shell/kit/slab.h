#pragma once

#include "engine/ui/graphic.h"
#include "shell/kit/kit_fwd.h"
#include "shell/kit/theme.h"

namespace Brinehold {

// A raised block: a face that stands on a darker lip. Buttons, cards and windows are made of it.
class Slab final : public Ui::Graphic {
 public:
  struct Form {
    float Radius = Theme::Radius;
    float Lip = 0;
    bool IsGlossy = false;
  };

  Slab(Theme::Shades shades, Form form) : _shades(shades), _form(form) {}

  Theme::Shades Shades() const { return _shades; }
  void SetShades(Theme::Shades shades) { _shades = shades; }
  // How far the face is pushed down into the lip.
  void SetSink(float sink) { _sink = sink; }

  void Paint(Ui::Painter& painter, const Ui::Box& box) override;

 private:
  Theme::Shades _shades;
  Form _form;
  float _sink = 0;
};

}  // namespace Brinehold
