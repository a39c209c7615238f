#pragma once

#include "missions/grid/renderer_paint.h"
#include "missions/grid/units/unit_highlighter.h"

namespace Hexmarch {

// Gives a renderer a colour.
template <typename Paint>
class PaintHighlighter : public UnitHighlighter {
 public:
  explicit PaintHighlighter(Paint paint) : _paint(std::move(paint)) {}

  void Apply(Unit&, Unit*) override { _paint.Set(_paint.Color); }

 private:
  Paint _paint;
};

using RendererHighlighter = PaintHighlighter<MeshPaint>;
using SpriteRendererHighlighter = PaintHighlighter<SpritePaint>;

// Gives a renderer a colour, which is gone again after CooloutTime seconds.
template <typename Paint>
class FadingHighlighter : public UnitHighlighter {
 public:
  void Apply(Unit&, Unit*) override {
    // A glow on top of a glow still returns to the colour from before both.
    if (!_glow.IsRunning()) _restingColor = _paint.Get();
    _glow.Stop();
    _glow = StartRoutine(Glow());
  }

  float CooloutTime;

 protected:
  FadingHighlighter(Paint paint, float cooloutTime) : CooloutTime(cooloutTime), _paint(std::move(paint)) {}
  // How much of the colour shows.
  virtual float Strength(float secondsLeft) const = 0;

 private:
  Routine Glow() {
    for (float left = CooloutTime; left > 0; left -= Engine::Time::Delta()) {
      _paint.Set(Engine::Lerp(_restingColor, _paint.Color, Strength(left)));
      co_await Engine::NextFrame{};
    }
    _paint.Set(_restingColor);
  }

  Paint _paint;
  Engine::Color _restingColor;
  Engine::RoutineHandle _glow;
};

// Fades all the while.
class GlowHighlighter : public FadingHighlighter<MeshPaint> {
 public:
  GlowHighlighter(MeshPaint paint, float cooloutTime) : FadingHighlighter(std::move(paint), cooloutTime) {}

 private:
  float Strength(float secondsLeft) const override { return secondsLeft / CooloutTime; }
};

// Holds the colour, and fades in the last second.
class SpriteRendererGlowHighlighter : public FadingHighlighter<SpritePaint> {
 public:
  SpriteRendererGlowHighlighter(SpritePaint paint, float cooloutTime)
      : FadingHighlighter(std::move(paint), cooloutTime) {}

 private:
  float Strength(float secondsLeft) const override { return secondsLeft; }
};

}  // namespace Hexmarch
