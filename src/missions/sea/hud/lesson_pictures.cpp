/*
 * Draws the four looping scenes of the tutorial from images, shapes and tweens. The first three
 * lay out their pieces and then string the movements into one endless sequence, while the last
 * gives each of its two pictures a bob of its own.
 */
#include "missions/sea/hud/lesson_pictures.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"

// Places are given from the middle of the picture.
namespace Brinehold::LessonPictures {
namespace {

using namespace Engine;

constexpr float ShipSize = 270;
constexpr float SmallPictureSize = 220;
constexpr float HandSize = 130;
constexpr float BadgeSize = 124;
constexpr float PressedScale = 0.75f;
constexpr float PressSeconds = 0.11f;
constexpr float RestSeconds = 0.7f;

Ui::Node<Ui::Image> Put(Kit& ui, const char* picture, float size, Vec2 place) {
  return ui.Image(picture).Size(size).Offset(place.x, place.y);
}

Ui::Node<Ui::Image> PutShip(Kit& ui, Vec2 place) { return Put(ui, "ships/sloop", ShipSize, place); }
Ui::Node<Ui::Image> PutHand(Kit& ui, Vec2 place) { return Put(ui, "icons/hand", HandSize, place); }

// Lying on the water, and so seen flattened.
void PutRing(Kit& ui, Color color, Vec2 place) {
  const Ui::ShapeStyle ring{
      .Top = color.WithAlpha(0.65f), .Radius = Ui::FullyRound, .Border = 10, .BorderColor = color};
  // Only the height is halved, so the ring is 190 wide and 95 high.
  ui.Shape(ring).Size(190).Offset(place.x, place.y).GetObject().SetLocalScale({1, 0.5f, 1});
}

// A Sequence works as a handle, so callers can hold it const and go on filling it after its
// repeats are set. Ignoring the time scale keeps it moving while the tutorial holds game time at
// zero.
Sequence Loop(Object& object) {
  const Sequence loop{object};
  loop.SetLoops(Forever).IgnoreTimeScale();
  return loop;
}

// Ends with the hand back at full size, so that taps can follow one another, as in Dodging. One
// tap lasts 0.22 seconds.
void AppendTap(const Sequence& loop, Object& hand) {
  loop.Append(Tweens::Scale(hand, PressedScale, PressSeconds)).Append(Tweens::Scale(hand, 1, PressSeconds));
}

}  // namespace

void Steering(Kit& ui) {
  constexpr float Lean = 10;
  Object& ship = PutShip(ui, {0, 0}).GetObject();
  const Sequence loop = Loop(ship);
  // The left side plays first: a tap at x -230, then a lean of 10 degrees about Z. The right side
  // mirrors it, and the ship swings straight from one lean to the other.
  for (const float side : {-1.0f, 1.0f}) {
    Put(ui, side < 0 ? "icons/turn_left" : "icons/turn_right", BadgeSize, {side * 230, 75}).Tint(Theme::Gold);
    AppendTap(loop, PutHand(ui, {side * 230, -85}).GetObject());
    loop.Append(Tweens::LocalRotate(ship, Euler(0, 0, -side * Lean), RestSeconds));
  }
  // Rights the ship before the loop starts over, so that it does not jump.
  loop.Append(Tweens::LocalRotate(ship, NoRotation, RestSeconds));
}

void Dodging(Kit& ui) {
  PutRing(ui, Theme::Coral, {-200, -85});
  const auto ship = PutShip(ui, {-200, 0});
  Put(ui, "shapes/right", Theme::IconSize, {240, 75}).Tint(Theme::Gold);
  Put(ui, "shapes/right", Theme::IconSize, {275, 75}).Tint(Theme::Gold);
  Object& hand = PutHand(ui, {250, -85}).GetObject();

  const Sequence loop = Loop(hand).AppendInterval(RestSeconds / 2);
  AppendTap(loop, hand);
  AppendTap(loop, hand);
  // The ship darts from x -200, where the ring is, to 40 in 0.22 seconds. The scene then rests for
  // 1.4 seconds.
  loop.Append(Tweens::AnchoredMoveX(ship.GetRect(), 40, 2 * PressSeconds)).AppendInterval(2 * RestSeconds);
}

void Aiming(Kit& ui) {
  constexpr int Dots = 9;
  constexpr float ArcHeight = 120;
  constexpr Vec2 Gun{-40, -30}, Target{220, -50};
  PutRing(ui, Theme::Gold, Target);
  Put(ui, "lessons/pirate", SmallPictureSize, Target + Vec2{0, 65});
  PutShip(ui, {-80, 30});
  const auto hand = PutHand(ui, {-150, -110});

  const Sequence loop = Loop(hand.GetObject());
  loop.Append(Tweens::Scale(hand.GetObject(), PressedScale, PressSeconds))
      .Append(Tweens::AnchoredMoveX(hand.GetRect(), -290, RestSeconds));
  for (int i = 1; i <= Dots; ++i) {
    // Dividing by one more than the dots keeps both ends of the arc free: nine dots stand at 0.1
    // to 0.9 of the way. The fifth is halfway, at (90, -40), and is lifted by the full 120 to (90,
    // 80).
    const float along = static_cast<float>(i) / (Dots + 1);
    const Vec2 place = Lerp(Gun, Target, along) + Vec2{0, ArcHeight * std::sin(along * Pi)};
    Object& dot =
        ui.Shape(Theme::Gold, Ui::FullyRound).Size(22).Offset(place.x, place.y).Scale(0).GetObject();
    // Inserted at a time counted from the start of the loop, so the dots appear while the hand is
    // still pulling. The fifth comes at 0.35 seconds.
    loop.Insert(along * RestSeconds, Tweens::Scale(dot, 1, PressSeconds));
  }
  loop.AppendInterval(RestSeconds).Append(Tweens::Scale(hand.GetObject(), 1, PressSeconds));
  loop.AppendInterval(RestSeconds);
}

void Flotsam(Kit& ui) {
  const struct {
    const char* Picture;
    const char* Verdict;
    Color Tint;
    float X;
  } finds[] = {{"lessons/bomb", "shapes/cross", Theme::Coral, -160},
               {"lessons/repair_kit", "shapes/check", Theme::Lime, 160}};
  for (const auto& find : finds) {
    Put(ui, find.Verdict, 90, {find.X, 120}).Tint(find.Tint);
    // Yoyo plays the move backwards every other time, so the picture drifts between -45 and -30
    // without a jump.
    Tweens::AnchoredMoveY(Put(ui, find.Picture, SmallPictureSize, {find.X, -45}).GetRect(), -30, RestSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Forever, LoopType::Yoyo)
        .IgnoreTimeScale();
  }
}

}  // namespace Brinehold::LessonPictures
