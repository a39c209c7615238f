/*
 * Drives a canvas by finger: every gesture comes down to Touch, which queues one event and then
 * runs one frame, so no two events of a gesture share a frame.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/builder.h"
#include "support/test_world.h"

namespace Engine::Ui {

// A canvas on a screen of the reference size, so that units are pixels, and a finger to touch it with.
class UiWorld : public testing::Test, public TestWorld {
 protected:
  UiWorld() {
    Screen.PortraitWidth = 1080;
    Screen.PortraitHeight = 1920;
    Root = Builder{}.ScreenCanvas();
    ui = Builder{*Root};
  }

  void Touch(InputEvent::Kind kind, Vec2 point, int finger = 0) {
    Inputs.push_back({.Type = kind, .Pointer = finger, .X = point.x, .Y = point.y});
    RunFrames();
  }
  void Press(Vec2 point, int finger = 0) { Touch(InputEvent::Kind::PointerDown, point, finger); }
  void Release(Vec2 point, int finger = 0) { Touch(InputEvent::Kind::PointerUp, point, finger); }
  // The first move is already a step away from the start, where Press has touched, and the last is
  // at the end: from x 0 to 100 in 10 frames it gives 10, 20 and so on up to 100.
  void Slide(Vec2 from, Vec2 to, int frames = 10) {
    for (int i = 1; i <= frames; ++i) {
      Touch(InputEvent::Kind::PointerMove,
            Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    Slide(from, to);
    Release(to);
  }

  static Vec2 CenterOf(const Ref<Rect>& rect) { return rect->WorldBounds().Center(); }

  Ref<Canvas> Root;
  Builder ui;
};

}  // namespace Engine::Ui
