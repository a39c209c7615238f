/*
 * Lets one highlighter template colour either a mesh or a sprite, depending on the paint type it
 * is built with.
 */
#pragma once

#include "missions/grid/cells/cell.h"
#include "missions/grid/renderer_paint.h"

namespace Hexmarch {

// Gives a renderer a colour.
template <typename Paint>
class CellPaintHighlighter : public CellHighlighter {
 public:
  explicit CellPaintHighlighter(Paint paint) : _paint(std::move(paint)) {}

  // Ignores the cell; what gets coloured depends on the paint alone.
  void Apply(Cell&) override { _paint.Set(_paint.Color); }

 private:
  Paint _paint;
};

using CellRendererHighlighter = CellPaintHighlighter<MeshPaint>;
using CellSpriteRendererHighlighter = CellPaintHighlighter<SpritePaint>;

}  // namespace Hexmarch
