/*
 * Plays a finger and a keyboard: gestures are queued as input events on the driver's device, and
 * frames are run so that the game takes them in. Aim finds the point at which a target can be
 * touched, with Seek as its loop, which drags lists by the same strokes a script can make until
 * the target comes into reach. Touch only queues an event, so whoever calls it must run a frame
 * afterwards, and events queued without a frame between them arrive together.
 */
#include "hosts/headless/drive/hand.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/picking.h"
#include "engine/ui/scroll_view.h"
#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;
using Kind = InputEvent::Kind;

// A target is at rest once it has moved less than this in each of a few frames running.
constexpr float RestingPixels = 0.5f;
constexpr int RestingFrames = 3;
// What never rests, such as a bobbing chest, is touched on the move after this long.
constexpr int LongestAimFrames = 90;

// A quarter of a second.
constexpr int StrokeFrames = 15;
constexpr double SettleSeconds = 0.3;
constexpr float LongestScrollShare = 0.7f;  // Of a list's window.

// The stroke, through the middle of the list, that brings the item nearer. Zero if it is in the window.
Vec2 StrokeToShow(Ui::Rect& item, const Ui::Box& window) {
  // The y axis points up, so an item below the window gives a stroke upwards. In a window 600
  // high, an item 500 below the middle gives 420, which is 0.7 of the height. The vertical way
  // goes first; a sideways stroke has to wait until the item's middle is within the window's
  // height.
  const Vec2 offset = window.Center() - item.WorldBounds().Center();
  const Vec2 longest = window.Size() * LongestScrollShare;
  if (std::abs(offset.y) > window.Height() / 2) return {0, std::clamp(offset.y, -longest.y, longest.y)};
  if (std::abs(offset.x) > window.Width() / 2) return {std::clamp(offset.x, -longest.x, longest.x), 0};
  return Vec2{0};
}

}  // namespace

Vec2 Hand::Aim(const Target& target) {
  std::optional<Vec2> point;
  int framesInReach = 0;
  int framesAtRest = 0;
  const bool isReady = Seek(target, [&] {
    const auto before = std::exchange(point, Sight::TouchPoint(target));
    framesInReach = point ? framesInReach + 1 : 0;
    // Losing the point or moving sets the count back to 0. Three restful frames take four
    // sightings, as the first has nothing to be compared with.
    framesAtRest = point && before && glm::distance(*point, *before) < RestingPixels ? framesAtRest + 1 : 0;
    return framesAtRest >= RestingFrames || framesInReach >= LongestAimFrames;
  });
  // Both ways of being ready need a point in the latest sighting, so there is one here.
  if (isReady) return *point;
  Fail("{} {}", target.Describe(),
       Sight::IsThere(target) ? "is covered, disabled or out of reach" : "is not there");
}

// The search comes before the scrolling, so a list is left alone once the target is found. A
// stroke plays frames of its own inside the condition, and they count towards the driver's
// patience.
bool Hand::Seek(const Target& target, const std::function<bool()>& isFound) {
  return _driver.WaitUntil([&] {
    if (isFound()) return true;
    ScrollTowards(target);
    return false;
  });
}

void Hand::Press(Vec2 point) {
  Touch(Kind::PointerDown, point);
  _driver.Frame();
}

void Hand::Move(Vec2 point) {
  Touch(Kind::PointerMove, point);
  _driver.Frame();
}

void Hand::Release() {
  // The pointer's position is read from the game's input, so the game must run before the next
  // line.
  _driver.Game();
  Touch(Kind::PointerUp, Input::PointerPosition());
  _driver.Frame();
}

void Hand::Tap(Vec2 point, double holdSeconds) {
  Press(point);
  _driver.Wait(holdSeconds);
  Release();
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // Starts at 1 because Press has already touched `from`; the last move lands on `to`.
  for (int frame = 1; frame <= StrokeFrames; ++frame) {
    Move(Lerp(from, to, static_cast<float>(frame) / StrokeFrames));
  }
  // The finger rests before it lifts, so that the drag does not end in mid-stroke.
  _driver.Wait(SettleSeconds);
  Release();
}

void Hand::Pinch(float factor) {
  _driver.Game();
  const Vec2 middle = Ui::ScreenSize() / 2.0f;
  const float widest = std::min(middle.x, middle.y) / 2;
  // The wider end of the pinch is always `widest`. If that is 250, a factor of 2 goes from 125 to
  // 250, and a factor of 0.5 from 250 to 125.
  const float start = widest / std::max(factor, 1.0f);
  const auto touchBoth = [&](Kind kind, float progress) {
    const Vec2 reach{Lerp(start, start * factor, progress), 0};
    Touch(kind, middle - reach, 0);
    Touch(kind, middle + reach, 1);
    _driver.Frame();
  };
  touchBoth(Kind::PointerDown, 0);
  for (int frame = 1; frame <= StrokeFrames; ++frame)
    touchBoth(Kind::PointerMove, static_cast<float>(frame) / StrokeFrames);
  touchBoth(Kind::PointerUp, 1);
}

void Hand::Type(std::string text) {
  if (!_driver.WaitUntil([&] { return _driver.Device().Screen.IsKeyboardUp; }))
    Fail("no text field is being edited");
  _driver.Device().Input.push_back({.Type = Kind::Text, .Text = std::move(text)});
  _driver.Frame();
}

void Hand::Key(const std::string& name, double holdSeconds) {
  _driver.Game();
  _driver.Device().Input.push_back({.Type = Kind::KeyDown, .Text = name});
  // At least one frame, or the key would go down and up in the same one.
  _driver.Wait(std::max<double>(holdSeconds, Driver::FrameSeconds));
  _driver.Device().Input.push_back({.Type = Kind::KeyUp, .Text = name});
  _driver.Frame();
}

void Hand::Monkey(double seconds) {
  constexpr float LongestPauseSeconds = 0.4f;
  const std::vector<std::string> texts = {"Gull Rock", "<b>", " ", "Ærø 島", "\xff"};
  const std::vector<std::string> keys = {"backspace", "return", "escape"};

  // Launched first, because the frame count goes into the seed below. That count lets a second
  // call in one run make other moves, while the seed keeps a run repeatable.
  _driver.Game();
  // Its own generator, so that it does not change the game's luck.
  RandomSource random{_driver.Seed() + static_cast<uint64_t>(Time::FrameCount())};
  // The list must not be empty, which is why likelyPlace tests for that first.
  const auto anyOf = [&](const auto& items) {
    return items[random.Range(0, static_cast<int>(items.size()))];
  };
  const auto anywhere = [&] { return Ui::ScreenSize() * Vec2{random.Value(), random.Value()}; };
  const auto likelyPlace = [&] {
    const auto tappables = Sight::Tappables();
    return tappables.empty() ? anywhere() : anyOf(tappables).Point;
  };

  const std::function<void()> tap = [&] { Tap(likelyPlace()); };
  // One is drawn evenly, so the repeated entries are weights: five moves in nine are plain taps.
  const std::vector<std::function<void()>> moves = {
      tap,
      tap,
      tap,
      tap,
      tap,
      [&] { Tap(anywhere(), random.Value()); },
      [&] {
        // Drawn in its own statement, since the order in which a call's arguments are evaluated is
        // not fixed and both places use the generator.
        const Vec2 from = likelyPlace();
        Drag(from, anywhere());
      },
      [&] { _driver.Device().Screen.IsKeyboardUp ? Type(anyOf(texts)) : Key(anyOf(keys)); },
      // Two fingers in a roll: the second lands as the first lifts.
      [&] {
        const Vec2 first = likelyPlace();
        const Vec2 second = likelyPlace();
        Press(first);
        Touch(Kind::PointerUp, first);
        Touch(Kind::PointerDown, second, 1);
        _driver.Frame();
        Touch(Kind::PointerUp, second, 1);
        _driver.Frame();
      },
  };

  const auto& clock = _driver.Device().Clock;
  // The time is checked only between moves, so the last one and its pause may run past the end.
  for (const double end = clock.SteadySeconds() + seconds; clock.SteadySeconds() < end;) {
    anyOf(moves)();
    _driver.Wait(random.Range(0.0f, LongestPauseSeconds));
  }
}

void Hand::ScrollTowards(const Target& target) {
  const auto matches = Sight::Matches(target);
  if (matches.empty() || Sight::TouchPoint(target)) return;

  // Looks outwards from each match through the lists around it, and makes the first stroke that is
  // possible. One call makes one stroke at most; Seek looks again before the next.
  for (Object* match : matches) {
    const Ref<Ui::Rect> item = match->Get<Ui::Rect>();
    for (Object* list = item ? match->Parent() : nullptr; list; list = list->Parent()) {
      if (!list->Get<Ui::ScrollView>()) continue;
      const Ui::Box window = list->Get<Ui::Rect>()->WorldBounds();
      const Vec2 stroke = StrokeToShow(*item, window);
      // Centred on the window, so both ends of the stroke stay inside it.
      const Vec2 start = window.Center() - stroke / 2.0f;
      const Ref<Object> touched = Ui::PickInterface(start);
      // The stroke must begin on something within this list; where another thing lies on top, it
      // would drag that instead.
      if (stroke != Vec2{0} && touched && touched->IsWithin(*list)) return Drag(start, start + stroke);
    }
  }
}

void Hand::Touch(Kind kind, Vec2 point, int finger) {
  _driver.Device().Input.push_back({kind, finger, point.x, point.y});
}

}  // namespace Brinehold::Drive
