/*
 * Checks what the game shows, letting it run on until the expectation holds or the driver's wait
 * is over. The checks of a target's text first call Expect, so that a missing target is reported
 * as missing and not as wrong text. Note and ExpectChange work as a pair through driver.Notes,
 * keyed by the target's description.
 */
#include "hosts/headless/drive/checks.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "hosts/common/parsing.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/targets/failure.h"
#include "hosts/targets/sight.h"

namespace Brinehold::Drive {
namespace {

// A counter rolls to its new value; a text that has stood this long is taken as final.
constexpr double SteadyTextSeconds = 0.5;

// Joins the labels from last to first. Note and ExpectChange both use it, so their texts can be
// compared.
std::string TextOf(const Target& target) {
  const auto texts = Sight::Texts(target);
  return fmt::to_string(fmt::join(texts.rbegin(), texts.rend(), " | "));
}

// Blanks group the thousands: "Gold 12 400 | 3" gives 12400.
std::optional<double> FirstNumber(std::string text) {
  std::erase(text, ' ');
  const size_t start = text.find_first_of("0123456789");
  if (start == std::string::npos) return std::nullopt;
  // "Gold12400|3" has its digits from 4 up to 9, which gives "12400". When the number ends the
  // text, the length is huge and substr cuts it to what is there.
  return ParseNumber(text.substr(start, text.find_first_not_of("0123456789.", start) - start));
}

bool Shows(Change change, const std::string& before, const std::string& now) {
  if (change == Change::Same) return now == before;
  const auto from = FirstNumber(before);
  const auto to = FirstNumber(now);
  // Without a number on both sides this is false, so the check waits on and in the end fails.
  return from && to && (change == Change::More ? *to > *from : *to < *from);
}

}  // namespace

void Expect(Driver& driver, const Target& target) {
  if (!Hand{driver}.Seek(target, [&] { return Sight::IsThere(target); }))
    Fail("{} is not there", target.Describe());
}

void ExpectNo(Driver& driver, const Target& target) {
  if (!driver.WaitUntil([&] { return !Sight::IsThere(target); }))
    Fail("{} is still there", target.Describe());
}

void ExpectText(Driver& driver, const Target& target, const std::string& text) {
  Expect(driver, target);
  const bool saysIt = driver.WaitUntil([&] {
    // The text is compared with each label by itself, not with the joined text that the failure
    // prints.
    const auto texts = Sight::Texts(target);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  });
  if (!saysIt) Fail("{} says \"{}\"", target.Describe(), TextOf(target));
}

void ExpectScene(Driver& driver, int index) {
  const auto active = [] { return Engine::World::Get<Engine::Scenes>().ActiveIndex(); };
  if (!driver.WaitUntil([&] { return active() == index; })) Fail("the scene is {}", active());
}

void Note(Driver& driver, const Target& target) {
  Expect(driver, target);
  std::string text;
  double steadySeconds = 0;
  const bool isSteady = driver.WaitUntil([&] {
    // Stores this frame's text and compares it with the one before. A change or an empty text sets
    // the count back to zero, and the first look finds nothing to compare with. The sum counts on
    // being asked once a frame.
    const std::string before = std::exchange(text, TextOf(target));
    steadySeconds = !text.empty() && text == before ? steadySeconds + Driver::FrameSeconds : 0;
    return steadySeconds >= SteadyTextSeconds;
  });
  if (!isSteady) Fail("{} has no steady text", target.Describe());
  // A second note of the same target replaces the first.
  driver.Notes[target.Describe()] = text;
}

void ExpectChange(Driver& driver, const Target& target, Change change) {
  const auto note = driver.Notes.find(target.Describe());
  // Fails at once, as no waiting could bring a note.
  if (note == driver.Notes.end()) Fail("{} has not been noted", target.Describe());
  Expect(driver, target);
  if (!driver.WaitUntil([&] { return Shows(change, note->second, TextOf(target)); })) {
    Fail("{} said \"{}\" and now says \"{}\"", target.Describe(), note->second, TextOf(target));
  }
}

}  // namespace Brinehold::Drive
