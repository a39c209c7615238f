/*
 * Draws a sprite whole, cropped, stretched or cut into nine, and derives its preferred size from
 * the picture or its borders. Painting and measuring both reach the picture through Frame, which
 * keeps what it finds until SetSprite drops it. Without slices, Paint takes the same filled share
 * of the area and of the texture, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/scene/world.h"
#include "engine/ui/sprite_atlas.h"

namespace Engine::Ui {
namespace {

const Box UnitSquare{{0, 0}, {1, 1}};

// The middle part of a picture that has the shape of the box.
Box CroppedShare(Vec2 picture, Vec2 box) {
  // A picture of 200 by 100 in a box of 100 by 100 has scales 0.5 and 1, so the middle half of its
  // width is shown at full height.
  const Vec2 scale = box / picture;
  return Box::Around(UnitSquare.Center(), scale / std::max(scale.x, scale.y));
}

// The four lines along each axis that cut a box into nine.
std::array<Vec2, 4> Cuts(const Box& box, const Insets& borders, Vec2 scale) {
  return {box.Min, box.Min + Vec2{borders.Left, borders.Bottom} * scale,
          box.Max - Vec2{borders.Right, borders.Top} * scale, box.Max};
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  // The old frame belongs to the old sprite, so it must go before Frame is asked again.
  _frame = nullptr;
  if (IsRunning()) Frame();
  InvalidateLayout();
}

void Image::SetSlices(const Insets& pixels, float unitsPerPixel) {
  _slices = pixels;
  _sliceScale = unitsPerPixel;
  InvalidateLayout();
}

void Image::Paint(Painter& painter, const Box& box) {
  const SpriteFrame* frame = Frame();
  if (!frame || box.IsEmpty()) return;
  const Box filled = FilledShare();
  // Here the fill shrinks the box and the borders keep to its ends. Fit, radius and sweep have no
  // effect on slices.
  if (_slices) return PaintSlices(painter, box.Part(filled), *frame);
  const Box area = _fit == Fit::Contain ? frame->FittedInto(box) : box;
  const Box uv = _fit == Fit::Cover ? frame->Uv.Part(CroppedShare(frame->Size, box.Size())) : frame->Uv;
  painter.Picture(area.Part(filled), *frame->Page, uv.Part(filled),
                  PictureStyle{.Tint = GetColor(), .Radius = _radius, .Sweep = Sweep()});
}

float Image::PreferredWidth() {
  if (_slices) return _slices->Total().x * _sliceScale;
  return Frame() ? Frame()->Size.x : 0;
}

float Image::PreferredHeight(float width) {
  if (_slices) return _slices->Total().y * _sliceScale;
  // Keeps the picture's shape: 200 by 100 at a width of 300 asks for a height of 150.
  return Frame() ? width * Frame()->Size.y / Frame()->Size.x : 0;
}

const SpriteFrame* Image::Frame() {
  // Only a found frame is kept, so a sprite that was not found is looked up again at the next
  // call.
  if (!_frame && _sprite) _frame = World::Get<SpriteAtlas>().Find(_sprite);
  return _frame;
}

void Image::PaintSlices(Painter& painter, const Box& box, const SpriteFrame& frame) const {
  // Borders that would overlap are squeezed.
  const Vec2 scale = glm::min(Vec2{_sliceScale}, box.Size() / glm::max(_slices->Total(), Vec2{1}));
  // Borders of 20 and 20 in a box 30 wide are scaled by 30 / 40 = 0.75 and take 15 each, leaving
  // no middle. Each axis has its own scale, and the floor of 1 avoids dividing by zero when there
  // are no borders.
  const auto places = Cuts(box, *_slices, scale);
  // The same borders in texture coordinates: one pixel is the frame's Uv size divided by its size
  // in pixels.
  const auto uvs = Cuts(frame.Uv, *_slices, frame.Uv.Size() / frame.Size);
  for (size_t row = 0; row + 1 < places.size(); ++row) {
    for (size_t column = 0; column + 1 < places.size(); ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& cuts) {
        return Box{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      painter.Picture(cell(places), *frame.Page, cell(uvs), GetColor());
    }
  }
}

}  // namespace Engine::Ui
