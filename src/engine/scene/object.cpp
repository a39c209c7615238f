/*
 * Keeps the tree of objects and tells components of changes in it. Each object stands in exactly
 * one list, its parent's children or the world's roots, and Siblings picks that list by the
 * current parent. Changes of activity first spread through the tree and only then reach the
 * components through Refresh. Destruction is queued in the world; RetireTree then ends the
 * components' lives from the top down, and DeleteTree frees everything from the leaves up.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

Object::Object(std::string_view name) : _name(name) { ++World::Current()._objectCount; }

Object::~Object() { --World::Current()._objectCount; }

Object& Object::Create(std::string_view name, Object* parent) {
  auto* object = new Object(name);
  object->_parent = parent;
  // The parent must be set by now, as Siblings chooses the list by it.
  object->Siblings().push_back(object);
  if (parent) {
    object->_layer = parent->_layer;
    object->_activeInHierarchy = parent->_activeInHierarchy;
    object->NotifyParent();
  }
  return *object;
}

void Object::SetLayerOfTree(int layer) {
  _layer = layer;
  for (Object* child : _children) child->SetLayerOfTree(layer);
}

void Object::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  RefreshActivity();
  NotifyParent();
}

bool Object::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

void Object::SurviveSceneChanges() {
  // Ancestors are marked too, since deleting one of them would delete this object with it.
  _lasting = true;
  if (_parent) _parent->SurviveSceneChanges();
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == _parent) return;
  // A loop in the tree would leave walks such as IsWithin and SpreadActivity without an end.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(_name + " cannot become its own descendant");
  // Read before the parent changes, because the world pose is worked out through it.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();

  Object* const former = _parent;
  // Siblings still means the former parent's list here, and the new parent's after the assignment
  // below.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 inherited = parent ? parent->Scale() : Vec3{1};
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
    // along some axis there is nothing to divide by, and the local scale stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }

  Notify(&Component::OnParentChanged);
  if (former) former->Notify(&Component::OnChildrenChanged);
  NotifyParent();
  RefreshActivity();
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places without the object itself: among four siblings, 9 is clamped to 3,
  // which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  NotifyParent();
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view name) const {
  for (Object* child : _children) {
    if (child->_name == name) return child;
    // Depth first: everything below one child is searched before the next child's own name is
    // compared.
    if (Ref<Object> match = child->Find(name)) return match;
  }
  return {};
}

void Object::DestroyChildren() {
  // Destroy only queues the child, so the list does not change under this loop.
  for (Object* child : _children) Destroy(*child);
}

void Object::Attach(Component* component, FrameCalls calls) {
  _components.emplace_back(component);
  component->_object = this;
  component->_frameCalls = calls;
  World::Current().Assemble([component] {
    component->Assemble();
    // Comes after Assemble, so that what it built is there if the component wakes now.
    component->Refresh();
  });
}

std::vector<Object*>& Object::Siblings() const {
  return _parent ? _parent->_children : World::Current()._roots;
}

// The whole tree knows its new state before any component hears of it.
void Object::RefreshActivity() {
  // A hook may change activity again while this runs, so each nested call takes a list of its own.
  // Emptied lists go back to the world and keep their storage for the next call.
  auto& spare = World::Current()._spareActivityLists;
  std::vector<Object*> changed;
  if (!spare.empty()) {
    changed = std::move(spare.back());
    spare.pop_back();
  }
  SpreadActivity(changed);
  for (Object* object : changed) object->Notify(&Component::Refresh);
  changed.clear();
  spare.push_back(std::move(changed));
}

void Object::SpreadActivity(std::vector<Object*>& changed) {
  const bool active = _active && (!_parent || _parent->_activeInHierarchy);
  // An object whose state stays the same ends the descent, since its children depend on nothing
  // else above them. Deactivating a parent thus skips a child that was already switched off, with
  // all below it.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  changed.push_back(this);
  for (Object* child : _children) child->SpreadActivity(changed);
}

void Object::Notify(void (Component::*hook)()) {
  // By index: a hook may add components.
  for (size_t i = 0; i < _components.size(); ++i) (_components[i].get()->*hook)();
}

void Object::NotifyParent() {
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Object::RetireTree() {
  _doomed = true;
  Notify(&Component::Retire);
  // Walks a copy, because hooks that run in the children may change the list.
  for (Object* child : std::vector<Object*>{_children}) child->RetireTree();
}

// Each child takes itself out of this object's list as it goes, which is what ends the loop over
// the children.
void Object::DeleteTree() {
  // For what was added to the tree while it retired.
  Notify(&Component::Retire);
  while (!_children.empty()) _children.back()->DeleteTree();
  while (!_components.empty()) DeleteComponent(*_components.back());
  std::erase(Siblings(), this);
  // A doomed parent is on its way out as well and needs no word of it.
  if (_parent && !_parent->_doomed) NotifyParent();
  delete this;
}

void Object::DeleteComponent(Component& component) {
  const auto place = std::find_if(_components.begin(), _components.end(),
                                  [&](const auto& own) { return own.get() == &component; });
  // Out of the list before its life ends, so that look-ups on the object no longer find it. It is
  // freed on return, after EndLife.
  const std::unique_ptr<Component> last = std::move(*place);
  _components.erase(place);
  last->EndLife();
}

void Destroy(Object& object) { World::Current().QueueDestruction(object); }

Object& Instantiate(std::string_view name, Object* parent, const Template& build) {
  Object& object = Object::Create(name, parent);
  // The object is already in the tree at this point, so the template can rely on its parent and
  // its inherited layer.
  World::Current().Assemble([&] { build(object); });
  return object;
}

}  // namespace Engine
