/*
 * Finds what a Target means among the active objects and where on the screen it can be seen or
 * touched. Matches walks the tree of the current world, and the other queries then take one of two
 * ways. Interface matches are looked up among the sightings of Ui::Inspect, while objects of the
 * scene are projected through the main camera and tested with Ui::Pick. No result is kept between
 * calls, so an answer holds for the moment of the call.
 */
#include "hosts/targets/sight.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer.h"

namespace Brinehold::Drive::Sight {
namespace {

using namespace Engine;

// In half extents from a collider's centre. The others serve when something stands in front of its middle.
const Vec3 ColliderPlaces[] = {{0, 0, 0},     {0, 0.6f, 0}, {0.6f, 0, 0},
                               {-0.6f, 0, 0}, {0, 0, 0.6f}, {0, 0, -0.6f}};

// Goes depth first, a parent before its children. An inactive object hides its whole subtree,
// while a match is still searched for further matches inside it.
template <typename Test>
void Collect(const std::vector<Object*>& objects, Test test, std::vector<Object*>& found) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (test(*object)) found.push_back(object);
    Collect(object->Children(), test, found);
  }
}

template <typename Test>
std::vector<Object*> ActiveObjects(Test test) {
  std::vector<Object*> found;
  Collect(World::Current().Roots(), test, found);
  return found;
}

bool Says(const Object& object, std::string_view text) {
  const auto graphic = object.Get<Ui::Graphic>();
  return graphic && graphic->VisibleText().find(text) != std::string::npos;
}

// "A/B" is an object named B at any depth under one named A.
bool HasPath(const Object& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.Name() == path;
  // For "A/B/C" the object must be named C, and then some ancestor must satisfy "A/B". The search
  // goes on past a B with no A above it, since a higher B may have one.
  if (object.Name() != path.substr(slash + 1)) return false;
  for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (HasPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

// Those of the objects that share the smallest branch of the tree with a label that says the text.
std::vector<Object*> NearestTo(std::string_view text, const std::vector<Object*>& objects) {
  std::vector<Object*> branches = ActiveObjects([&](const Object& object) { return Says(object, text); });
  std::vector<Object*> nearest;
  // All branches climb one parent per round until a round finds something. With a label in
  // Row/Title and a button in Row, the rounds try the label, Title and then Row, which yields the
  // button. If no label says the text, the result is empty.
  while (nearest.empty() && !branches.empty()) {
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(nearest), [&](const Object* object) {
      return std::any_of(branches.begin(), branches.end(),
                         [&](Object* branch) { return object->IsWithin(*branch); });
    });
    for (Object*& branch : branches) branch = branch->Parent();
    // A branch that has climbed past its root is dropped, as the next round would dereference it.
    std::erase(branches, nullptr);
  }
  return nearest;
}

std::vector<Ui::Sighting> InView(const std::vector<Object*>& objects) {
  if (objects.empty()) return {};
  auto sightings = Ui::Inspect();
  // The subject itself must be among the objects; a sighting of a child does not count here,
  // unlike in Texts.
  std::erase_if(sightings, [&](const Ui::Sighting& sighting) {
    return std::find(objects.begin(), objects.end(), sighting.Subject.Get()) == objects.end();
  });
  return sightings;
}

bool IsOfScene(const Object* object) { return !object->Get<Ui::Rect>(); }

std::optional<Vec2> OnScreen(Vec3 worldPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(worldPoint);
  // A point behind the camera can also project into the screen's box, so the depth has to be
  // positive too.
  const bool isSeen = point.z > 0 && Ui::Box{{0, 0}, Ui::ScreenSize()}.Contains(Vec2{point});
  return isSeen ? std::optional{Vec2{point}} : std::nullopt;
}

std::optional<Vec2> TouchPointInScene(const Object& object) {
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    for (const Vec3 place : ColliderPlaces) {
      // With a half extent of 2 upwards, the second place lies 1.2 above the centre. A place that
      // is off the screen or covered by another object passes the turn to the next.
      const auto point = OnScreen(collider->WorldCenter() + collider->HalfExtents() * place);
      const Ref<Object> hit = point ? Ui::Pick(*point) : nullptr;
      if (hit && hit->IsWithin(object)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Object*> Matches(const Target& target) {
  if (target.By == Target::Kind::Point) return {};
  const auto matches = ActiveObjects([&](const Object& object) {
    return target.By == Target::Kind::Text ? Says(object, target.Text) : HasPath(object, target.Text);
  });
  return target.Beside.empty() ? matches : NearestTo(target.Beside, matches);
}

bool IsThere(const Target& target) {
  if (target.By == Target::Kind::Point) return static_cast<bool>(Ui::Pick({target.X, target.Y}));
  const auto matches = Matches(target);
  return std::any_of(matches.begin(), matches.end(), IsOfScene) || !InView(matches).empty();
}

std::optional<Vec2> Middle(const Target& target) {
  const auto sightings = InView(Matches(target));
  // A point has no matches and so comes back unchanged from TouchPoint, which also serves matches
  // without a sighting.
  return sightings.empty() ? TouchPoint(target) : sightings.front().ScreenBox.Center();
}

std::optional<Vec2> TouchPoint(const Target& target) {
  if (target.By == Target::Kind::Point) return Vec2{target.X, target.Y};
  const auto matches = Matches(target);
  for (const Ui::Sighting& sighting : InView(matches)) {
    if (const auto point = Ui::TouchPoint(sighting)) return point;
  }
  // Scene matches get their turn once no interface match offers a point, in the order of the tree.
  for (const Object* object : matches) {
    if (const auto point = IsOfScene(object) ? TouchPointInScene(*object) : std::nullopt) return point;
  }
  return std::nullopt;
}

std::vector<std::string> Texts(const Target& target) {
  const auto matches = Matches(target);
  std::vector<std::string> texts;
  for (const Ui::Sighting& sighting : Ui::Inspect()) {
    const auto holdsIt = [&](const Object* match) { return sighting.Subject->IsWithin(*match); };
    if (!sighting.Text.empty() && std::any_of(matches.begin(), matches.end(), holdsIt))
      texts.push_back(sighting.Text);
  }
  return texts;
}

std::vector<Tappable> Tappables() {
  std::vector<Tappable> tappables;
  for (const Ui::Sighting& sighting : Ui::Inspect()) {
    const auto point = sighting.HandlesPointer ? Ui::TouchPoint(sighting) : std::nullopt;
    if (point) tappables.push_back({sighting.Subject->Name(), *point});
  }
  const auto listensInScene = [](const Object& object) {
    return IsOfScene(&object) &&
           (Ui::Handles<Ui::IClickHandler>(object) || Ui::Handles<Ui::IPressHandler>(object));
  };
  for (const Object* object : ActiveObjects(listensInScene)) {
    if (const auto point = TouchPointInScene(*object)) tappables.push_back({object->Name(), *point});
  }
  return tappables;
}

std::string DescribeScreen() {
  // The lists are topmost first, so putting each entry in front gives the order of reading.
  std::string texts, names;
  for (const Ui::Sighting& sighting : Ui::Inspect()) {
    if (!sighting.Text.empty()) texts.insert(0, fmt::format(" \"{}\"", sighting.Text));
  }
  // Tappables lists the interface before the scene, so scene names end up in front here.
  for (const Tappable& tappable : Tappables()) names.insert(0, " @" + tappable.Name);
  return fmt::format("texts:{}\ntappable:{}", texts, names);
}

}  // namespace Brinehold::Drive::Sight
