/*
 * Plays finger and mouse gestures into a small interface and compares what its parts heard with
 * what a player should experience. Probes write into one shared list, Heard, so the events of
 * several objects stay interleaved as they happened, while buttons add to Clicks. Press, Slide,
 * Touch, Release and the frame runs carry a gesture forward, and the expectations then read those
 * two records. Where a test plays several gestures, it often empties a record with std::exchange
 * or clear so that the next expectation starts from nothing.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/mask.h"
#include "engine/ui/picking.h"
#include "engine/ui/slider.h"
#include "support/ui_world.h"

namespace Engine::Ui {
namespace {

using Kind = InputEvent::Kind;
using Notes = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Centre of a screen 1080 wide and 1920 high, with y growing upwards; the sizes and points in the
// tests are chosen to fit it.
const Vec2 Middle{540, 960};

// Notes every event as "name event".
class Probe : public Component,
              public IClickHandler,
              public IPressHandler,
              public IHoverHandler,
              public IDragHandler,
              public IDropHandler {
 public:
  explicit Probe(Notes& notes, bool drags = false) : _notes(notes), _drags(drags) {}

  void OnPointerClick(const Pointer&) override { Note("click"); }
  void OnPointerDown(const Pointer&) override { Note("down"); }
  void OnPointerUp(const Pointer&) override { Note("up"); }
  void OnPointerEnter(const Pointer&) override { Note("enter"); }
  void OnPointerExit(const Pointer&) override { Note("exit"); }
  // Decides whether this object may itself be dragged. Receiving a drop does not depend on it, as
  // the bin in the drop test shows.
  bool AcceptsDrag(const Pointer&) override { return _drags; }
  void OnBeginDrag(const Pointer&) override { Note("begin"); }
  void OnDrag(const Pointer&) override {}
  void OnEndDrag(const Pointer&) override { Note("end"); }
  // Dragged must be set during a drop and its object still alive, because the name is read through
  // it at once.
  void OnDrop(const Pointer& pointer) override { Note("takes " + pointer.Dragged->Name()); }

 private:
  void Note(const std::string& event) { _notes.push_back(GetObject().Name() + " " + event); }

  Notes& _notes;
  bool _drags;
};

class UiPointer : public UiWorld {
 protected:
  Node<Shape> Plate(const char* name) { return ui.Shape(Colors::White).Name(name); }
  Node<Button> CountingButton() {
    return ui.Add<Button>().OnClick(*this, [this] { ++Clicks; });
  }
  // Forty rows of 200 make 8000 units, several times the screen height, so a swipe of 500 stays
  // far from the lower end.
  Ref<ScrollView> ListOfButtons() {
    return ui.Scroll([&] {
      for (int i = 0; i < 40; ++i) CountingButton().Height(200);
    });
  }
  // Keeps the order of RaycastAll, front first, so a test can check depth as well as presence.
  static Notes NamesAt(Vec2 point) {
    Notes names;
    for (const Hit& hit : RaycastAll(point)) names.push_back(hit.Target->Name());
    return names;
  }

  Notes Heard;
  int Clicks = 0;
};

TEST_F(UiPointer, HitsFollowTheDrawingOrder) {
  const Ref<Canvas> raised = ui.ScreenCanvas(100, [&] { Plate("raised"); });
  Plate("early");
  Plate("late");
  Builder other;
  other.ScreenCanvas(50, [&] { other.Shape(Colors::White).Name("between"); });
  EXPECT_THAT(NamesAt(Middle), ElementsAre("raised", "between", "late", "early"));

  // Without its own sorting the canvas falls back to its place among its siblings. It was made
  // before "early", so it is now drawn first and hit last.
  raised->SetOverrideSorting(false);
  EXPECT_THAT(NamesAt(Middle), ElementsAre("between", "late", "early", "raised"));
}

TEST_F(UiPointer, OnlyWhatIsReallyThereIsHit) {
  Plate("hidden").Hidden();
  Plate("shrunk").Scale(0);
  Plate("passive")->SetHitTarget(false);
  ui.Stack([&] { Plate("in an open group"); }).Untouchable();
  // The plate reaches 450 from the middle, but the mask cuts it to the panel's 50: a point 40 to
  // the side hits it and one 300 above does not.
  ui.Panel([&] { Plate("masked").Size(900); }).Size(100).With<Mask>();
  // After the turn it is 20 wide and 800 high, so it covers the point 300 above the middle and
  // misses the one 40 to the side.
  Plate("turned").Size(800, 20).Rotate(90);
  // Transparency alone does not stop a hit: this plate comes first at both points.
  Plate("faded").With<CanvasGroup>()->SetAlpha(0);

  EXPECT_THAT(NamesAt(Middle + Vec2{0, 300}), ElementsAre("faded", "turned"));
  EXPECT_THAT(NamesAt(Middle + Vec2{40, 0}), ElementsAre("faded", "masked"));
}

TEST_F(UiPointer, AButtonClicksOnlyWhenUsableAndReleasedOnItself) {
  Ref<Button> button;
  const Ref<CanvasGroup> group =
      ui.Stack([&] { button = CountingButton().Size(300); }).With<Probe>(Heard).With<CanvasGroup>();
  Press(Middle);
  EXPECT_TRUE(button->IsPressed());
  // The button reaches 150 from its centre, so a finger that has wandered 100 is still on it and
  // the click counts.
  Release(Middle + Vec2{100, 0});
  EXPECT_EQ(std::exchange(Clicks, 0), 1);

  // Four attempts that must not click follow: released elsewhere, cancelled, group switched off,
  // button switched off. Each switch is tested alone, which is why the group is turned on again
  // before the button is turned off.
  Drag(Middle, {10, 10});
  Press(Middle);
  Touch(Kind::PointerCancel, Middle);
  EXPECT_FALSE(button->IsPressed());
  group->SetInteractable(false);
  Tap(Middle);
  group->SetInteractable(true);
  button->SetInteractable(false);
  Tap(Middle);
  EXPECT_EQ(Clicks, 0);
  EXPECT_THAT(Heard, testing::Not(testing::Contains(testing::EndsWith("click"))))
      << "nothing leaks to the parent";
}

TEST_F(UiPointer, ADragIsDroppedBeforeItEnds) {
  ui.Row([&] {
    Plate("slot").Size(540).With<Probe>(Heard, true);
    Plate("bin").Size(540).With<Probe>(Heard);
  });
  // The slot fills x from 0 to 540 and the bin the rest, so the finger crosses from one to the
  // other. The drop must come between "up" and "end", while the slot still counts as dragged.
  Drag({300, 960}, {800, 960});
  EXPECT_THAT(Heard, ElementsAre("slot enter", "slot down", "slot begin", "slot exit", "bin enter", "slot up",
                                 "bin takes slot", "slot end", "bin exit"));
}

TEST_F(UiPointer, InAListAWobbleClicksAndASwipeScrolls) {
  const Ref<ScrollView> list = ListOfButtons();
  // A move of 5 by 12 is about 13 long, short enough to remain a click.
  Drag({540, 1000}, {545, 1012});
  EXPECT_EQ(std::exchange(Clicks, 0), 1);
  EXPECT_EQ(list->Position(), 0);

  Drag({540, 500}, {540, 1000});
  const float atRelease = list->Position();
  RunFrames(5);
  EXPECT_GT(list->Position(), atRelease + 100) << "it glides on";

  // This tap lands on a moving list, so it stops the glide and is used up by that; the button
  // underneath must not hear it.
  Tap(Middle);
  const float caught = list->Position();
  RunFrames(5);
  EXPECT_EQ(list->Position(), caught);
  EXPECT_EQ(Clicks, 0) << "neither the swipe nor the tap that stopped it is a click";
}

TEST_F(UiPointer, AListGivesAtItsEndsAndRestsWhenTheFingerDid) {
  const Ref<ScrollView> list = ListOfButtons();
  Press({540, 1500});
  Slide({540, 1500}, {540, 500});
  // The finger pulls 1000 past the start, but the list yields less than 400 of it and springs back
  // to 0 once let go.
  EXPECT_THAT(list->Position(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
  Release({540, 500});
  RunSeconds(1);
  EXPECT_EQ(list->Position(), 0);

  Press({540, 500});
  Slide({540, 500}, {540, 1000});
  // Holding still before the release uses up the speed of the slide, so the list stays at the 500
  // it was dragged and does not glide.
  RunSeconds(0.4);
  Release({540, 1000});
  RunSeconds(1);
  EXPECT_NEAR(list->Position(), 500, 1);

  // Starts 600 before the end, and the drag covers 500 of that. The glide has to cross the last
  // 100 and settle on the end exactly.
  list->ScrollTo(list->Range() - 600);
  Drag({540, 500}, {540, 1000});
  RunSeconds(2);
  EXPECT_EQ(list->Position(), list->Range());
}

TEST_F(UiPointer, ASliderInAListTakesOnlySidewaysDrags) {
  Ref<Slider> slider;
  const Ref<ScrollView> list = ui.Scroll([&] { slider = ui.Add<Slider>().Height(4000); });
  slider->SetRange(10, 20);
  // The slider spans the screen, so x = 810 is 810 / 1080 = 0.75 of the way, and 10 + 0.75 * 10
  // gives 17.5. The drag goes 270 sideways and 10 up, so the list leaves it alone.
  Drag(Middle, {810, 970});
  EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
  EXPECT_EQ(list->Position(), 0);

  Drag({100, 500}, {110, 900});
  EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
  EXPECT_GT(list->Position(), 0);
}

TEST_F(UiPointer, WhatIsDestroyedMidGestureHearsNoMore) {
  const Ref<Object> slot = Plate("slot").With<Probe>(Heard, true);
  Press(Middle);
  Slide(Middle, {540, 500});
  Destroy(slot);
  // This handler joins the counting one instead of replacing it, which is why Clicks can still
  // reach 1 below. The held finger did not go down on this button, so its release is no click.
  CountingButton().OnClick(*this, [&] { Destroy(Root->GetObject()); });
  Heard.clear();
  RunFrames();
  Release({540, 500});
  EXPECT_THAT(Heard, IsEmpty());
  EXPECT_EQ(Clicks, 0);

  // Two fingers lift in one frame from a button that destroys its canvas.
  Press(Middle, 1);
  Press(Middle, 2);
  // Pushed straight onto Inputs, so this lift is still waiting when Release adds the other one.
  // The first click destroys the canvas, and the second lift must cope with a target that has
  // gone.
  Inputs.push_back({.Type = Kind::PointerUp, .Pointer = 1, .X = Middle.x, .Y = Middle.y});
  Release(Middle, 2);
  EXPECT_EQ(Clicks, 1);
  EXPECT_FALSE(Root);
}

TEST_F(UiPointer, CollidersAndWorldCanvasesAreTouchedThroughTheCamera) {
  Spawn<Camera>().GetObject().SetPosition({0, 0, -10});
  Object& island = Object::Create("island");
  island.Add<Probe>(Heard);
  // The collider sits on a child while the Probe is on the parent, so events have to climb to the
  // nearest handler.
  island.CreateChild("rock").Add<SphereCollider>(3.0f);
  Tap(Middle);
  EXPECT_THAT(std::exchange(Heard, {}),
              ElementsAre("island enter", "island down", "island up", "island click", "island exit"));

  Drag(Middle, Middle + Vec2{100, 0});
  Press(Middle, 1);
  Press({100, 100}, 2);
  Release({100, 100}, 2);
  // This finger lifts where it went down, yet a second one joined in between, so the gesture is no
  // click.
  Release(Middle, 1);
  EXPECT_THAT(std::exchange(Heard, {}), testing::Not(testing::Contains("island click")))
      << "a pan and a pinch";

  ui = Builder{};
  ui.WorldCanvas(0.01f, [&] { CountingButton().Size(200); });
  Tap(Middle);
  EXPECT_EQ(Clicks, 1);
  EXPECT_THAT(Heard, IsEmpty());
  EXPECT_FALSE(IsOverInterface(Middle + Vec2{200, 0}));
}

// A held finger picks again at the start of each frame, before any physics step, so the colliders must be
// where their objects now are, and on the layers that they are now on.
TEST_F(UiPointer, AHeldFingerTouchesCollidersWhereTheyAreNowOnTheLayersTheCameraTouches) {
  constexpr int Touched = 12, Untouched = 3;
  Spawn<Camera>().GetObject().SetPosition({0, 0, -10});
  Camera::Main()->TouchMask = MaskOf(Touched);
  const auto place = [&](const char* name, Vec3 position, int layer) -> Object& {
    Object& object = Object::Create(name);
    object.Add<Probe>(Heard);
    object.Add<SphereCollider>(1.0f);
    object.SetPosition(position);
    object.SetLayer(layer);
    return object;
  };
  Object& reef = place("reef", {40, 0, 10}, Touched);
  Object& gull = place("gull", {-40, 0, 0}, Untouched);
  Press(Middle);
  RunFrames(3);

  // Each step changes the scene under a finger that stays down, and lists what one frame must then
  // report. The gull at z = 0 is nearer to the camera than the reef at z = 10, so it wins whenever
  // it is in line and on the touched layer. The steps build on each other and cannot be reordered.
  const struct {
    Action Change;
    Notes Heard;
  } steps[] = {
      {[&] {
         gull.SetPosition({0, 0, 0});
       },
       {}},
      {[&] {
         reef.SetPosition({0, 0, 10});
       },
       {"reef enter"}},
      {[&] { gull.SetLayer(Touched); }, {"reef exit", "gull enter"}},
      {[&] { gull.SetLayer(Untouched); }, {"gull exit", "reef enter"}},
      {[&] {
         gull.SetPosition({-40, 0, 0});
         RunFrames(3);
         gull.SetPosition({0, 0, 0});
         gull.SetLayer(Touched);
       },
       {"reef exit", "gull enter"}},
      {[&] {
         gull.SetPosition({0, 40, 0});
       },
       {"gull exit", "reef enter"}},
  };
  for (const auto& step : steps) {
    step.Change();
    RunFrames();
    EXPECT_EQ(std::exchange(Heard, {}), step.Heard) << "step " << &step - steps;
  }
}

TEST_F(UiPointer, TheMouseHoversAndItsWheelScrolls) {
  // The list is 500 wide, so the middle lies on it and {10, 10} outside. The row is 4000 high and
  // stays under the mouse while it scrolls, hence a single enter and a single exit.
  const Ref<ScrollView> list = ui.Scroll([&] { Plate("row").Height(4000).With<Probe>(Heard); }).Width(500);
  Touch(Kind::PointerMove, Middle, InputEvent::MousePointer);
  Inputs.push_back({.Type = Kind::Wheel, .Wheel = -2});
  RunFrames(30);
  Touch(Kind::PointerMove, {10, 10}, InputEvent::MousePointer);
  EXPECT_GT(list->Position(), 0);
  EXPECT_THAT(Heard, ElementsAre("row enter", "row exit"));
}

}  // namespace
}  // namespace Engine::Ui
