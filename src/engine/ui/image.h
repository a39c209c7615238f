#pragma once

#include "engine/ui/fillable.h"
#include "engine/ui/sprite.h"

namespace Engine::Ui {

struct SpriteFrame;

// Shows a sprite, tinted by the graphic's colour; with none it shows nothing.
class Image : public Fillable {
 public:
  enum class Fit {
    Contain,  // All of the picture, as large as fits.
    Cover,    // All of the rectangle, with the picture cropped.
    Stretch,
  };

  explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  void SetFit(Fit fit) { _fit = fit; }
  void SetRadius(float radius) { _radius = radius; }
  // Stretches the picture but for borders of so many pixels, each drawn `unitsPerPixel` wide.
  void SetSlices(const Insets& pixels, float unitsPerPixel = 1);

  void Paint(Painter& painter, const Box& box) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  // Asks for the picture now, so that a missing one is reported even if nothing is ever drawn.
  void OnEnable() override { Frame(); }

 private:
  const SpriteFrame* Frame();
  void PaintSlices(Painter& painter, const Box& box, const SpriteFrame& frame) const;

  Sprite _sprite;
  const SpriteFrame* _frame = nullptr;
  Fit _fit = Fit::Contain;
  float _radius = 0;
  std::optional<Insets> _slices;
  float _sliceScale = 1;
};

}  // namespace Engine::Ui
