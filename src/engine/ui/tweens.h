#pragma once

#include "engine/tween/tweens.h"

namespace Engine::Ui {
class CanvasGroup;
class Fillable;
class Graphic;
class Rect;
class Slider;
}  // namespace Engine::Ui

// Tweens of the interface. The component is the target, so KillAll(*_group) stops its fades.
namespace Engine::Tweens {

Tween Fade(Ui::CanvasGroup& group, float alpha, float seconds);
Tween Fade(Ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(Ui::Graphic& graphic, Color color, float seconds);
// The amount is clamped to 0 to 1.
Tween Fill(Ui::Fillable& graphic, float amount, float seconds);
Tween Slide(Ui::Slider& slider, float value, float seconds);

// These move the anchored position, and so stay right when the layout changes meanwhile.
Tween AnchoredMove(Ui::Rect& rect, Vec2 end, float seconds);
Tween AnchoredMoveX(Ui::Rect& rect, float end, float seconds);
Tween AnchoredMoveY(Ui::Rect& rect, float end, float seconds);
Tween AnchoredShake(Ui::Rect& rect, float strength, float seconds, int vibrato = 10, float randomness = 90);

}  // namespace Engine::Tweens
