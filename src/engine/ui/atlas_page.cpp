/*
 * Packs pictures into one square texture, row by row. Add only reserves a cell and queues the
 * path, so the coordinates are known before the file is read; Bind then decodes what is queued,
 * writes each picture with its gutter and empties the queue. The size given to Add must be that of
 * the file, as Bind writes the picture at its decoded size.
 */
#include "engine/ui/atlas_page.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/device.h"

namespace Engine::Ui {
namespace {

// Pixels around each picture that repeat its edge, so that neighbours stay out of its smaller mipmaps.
constexpr int Gutter = 4;
constexpr int CellGrid = 2 * Gutter;
// A shelf takes pictures down to this share of its height.
constexpr float LeastShelfUse = 0.75f;

// Rounded up to a multiple of 8: a side of 20 gives 32, and 25 gives 40. Cells thus start on
// multiples of 8, and a mipmap texel that covers up to 8 by 8 pixels does not mix two of them.
int CellSide(int pictureSide) { return (pictureSide + 2 * Gutter + CellGrid - 1) / CellGrid * CellGrid; }

Pixels WithGutter(const Pixels& picture) {
  Pixels cell(CellSide(picture.Width), CellSide(picture.Height));
  for (int y = 0; y < cell.Height; ++y) {
    const int row = std::clamp(y - Gutter, 0, picture.Height - 1);
    const uint8_t* first = picture.At(0, row);
    const uint8_t* last = picture.At(picture.Width - 1, row);
    for (int x = 0; x < Gutter; ++x) std::copy_n(first, Pixels::Rgba, cell.At(x, y));
    std::copy_n(first, picture.RowSize(), cell.At(Gutter, y));
    // The rounding is all added on the right and at the bottom, so this edge is 4 to 11 pixels
    // wide.
    for (int x = Gutter + picture.Width; x < cell.Width; ++x) std::copy_n(last, Pixels::Rgba, cell.At(x, y));
  }
  return cell;
}

}  // namespace

AtlasPage::Shelf* AtlasPage::FindShelf(int width, int height) {
  for (Shelf& shelf : _shelves) {
    // A shelf of height 40 takes cells from 30 to 40 high; lower ones would waste too much of it.
    const bool suits = height <= shelf.Height && height >= shelf.Height * LeastShelfUse;
    if (suits && shelf.UsedWidth + width <= Side) return &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  if (top + height > Side || width > Side) return nullptr;
  _shelves.push_back({top, height});
  return &_shelves.back();
}

std::optional<Box> AtlasPage::Add(const std::string& path, PictureSize size) {
  Shelf* shelf = FindShelf(CellSide(size.Width), CellSide(size.Height));
  if (!shelf) return std::nullopt;
  _pending.push_back({path, shelf->UsedWidth, shelf->Top});
  const Vec2 topLeft{shelf->UsedWidth + Gutter, shelf->Top + Gutter};
  shelf->UsedWidth += CellSide(size.Width);
  // Rows run downward here while Min is the bottom left corner, so Min has the larger y.
  return Box{(topLeft + Vec2{0, size.Height}) / Size(), (topLeft + Vec2{size.Width, 0}) / Size()};
}

void AtlasPage::Bind(int unit) {
  if (!_pixels) _pixels.emplace(Pixels(Side, Side), Sampling{.Mipmaps = true});
  for (const Pending& picture : _pending) {
    if (const auto pixels = DecodePicture(CurrentDevice().Bundle.Read(picture.Path).value_or(""))) {
      _pixels->Write(picture.Left, picture.Top, WithGutter(*pixels));
    } else {
      Log::Error("The picture {path} is damaged", picture.Path);
    }
  }
  // Damaged pictures go too, so that they are logged once and not read again at each Bind.
  _pending.clear();
  _pixels->Bind(unit);
}

}  // namespace Engine::Ui
