#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/layer.h"

namespace Engine {

class Component;
class Object;

// Fills a new, empty object. Nothing that it adds wakes before it has returned.
using Template = std::function<void(Object&)>;

// Which of the per-frame calls a component overrides; it is spared the others.
struct FrameCalls {
  bool Fixed = false, Frame = false, Late = false;
};

enum class Inactive { Skip, Include };
// What stays as it is when an object changes its parent.
enum class Keep { LocalPose, WorldPose };

// A node of the scene: a name, a pose, children and components. The world owns it; hold it by Ref.
// Include "engine/scene/component.h" for Add and the look-ups by type.
class Object final : public Tracked {
 public:
  // At the top of the scene when there is no parent. A child begins on its parent's layer.
  static Object& Create(std::string_view name, Object* parent = nullptr);
  Object& CreateChild(std::string_view name) { return Create(name, this); }

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string_view name) { _name = name; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  void SetLayerOfTree(int layer);

  void SetActive(bool active);
  // The object's own switch.
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  // Destroy has been called on it or an ancestor, and takes effect at the end of the frame.
  bool IsDoomed() const;
  // Its tree is kept when the scene changes.
  void SurviveSceneChanges();

  // The tree.

  Object* Parent() const { return _parent; }
  const std::vector<Object*>& Children() const { return _children; }
  void SetParent(Object* parent, Keep keep = Keep::LocalPose);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // True of the object itself too.
  bool IsWithin(const Object& ancestor) const;
  // The first descendant of that name, at any depth, active or not.
  Ref<Object> Find(std::string_view name) const;
  void DestroyChildren();

  // Components. T may be any base class or interface; the order is that of adding, parents before children.

  template <typename T, typename... Args>
  T& Add(Args&&... args);
  template <typename T>
  Ref<T> Get() const;
  template <typename T>
  T& GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? *present : Add<T>();
  }
  template <typename T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> matches;
    Collect(matches);
    return matches;
  }
  // These three begin with the object itself.
  template <typename T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParent<T>();
  }
  template <typename T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> match = Get<T>();
    for (size_t i = 0; !match && i < _children.size(); ++i) {
      if (_children[i]->Counts(inactive)) match = _children[i]->GetInChildren<T>(inactive);
    }
    return match;
  }
  template <typename T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> matches;
    CollectTree(matches, inactive);
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The pose, relative to the parent.

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  // The pose in the world.

  Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
  Quat Rotation() const;
  // Exact unless a stretched ancestor is turned against the object.
  Vec3 Scale() const;
  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 target, Vec3 up = Axis::Up);
  // About the object's own axes.
  void Rotate(Vec3 eulerDegrees);

  const Mat4& LocalToWorld() const {
    if (_matrixIsStale) UpdateMatrix();
    return _localToWorld;
  }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Differs from its last reading whenever the pose in the world may have changed since.
  uint32_t PoseVersion() const {
    LocalToWorld();
    return _poseVersion;
  }

 private:
  friend class World;

  explicit Object(std::string_view name);
  ~Object();

  void Attach(Component* component, FrameCalls calls);
  template <typename T>
  void Collect(std::vector<Ref<T>>& matches) const;
  template <typename T>
  void CollectTree(std::vector<Ref<T>>& matches, Inactive inactive) const {
    Collect(matches);
    for (const Object* child : _children) {
      if (child->Counts(inactive)) child->CollectTree(matches, inactive);
    }
  }
  bool Counts(Inactive inactive) const { return _active || inactive == Inactive::Include; }

  std::vector<Object*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Object*>& changed);
  void Notify(void (Component::*hook)());
  void NotifyParent();
  void MarkMoved();
  void UpdateMatrix() const;

  // Destruction takes two passes, so that OnDestroy still sees all that goes with it.
  void RetireTree();
  void DeleteTree();
  void DeleteComponent(Component& component);

  std::string _name, _tag;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _position{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable Mat4 _localToWorld{1};
  mutable uint32_t _poseVersion = 0;
  int _layer = DefaultLayer;
  mutable bool _matrixIsStale = true;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _doomed = false;
  bool _lasting = false;
};

// Removes the object and its children at the end of the frame.
void Destroy(Object& object);

// An empty Ref is left alone.
template <typename T>
void Destroy(const Ref<T>& target) {
  if (target) Destroy(*target);
}

// Makes an object from a template, and wakes it once it is complete.
Object& Instantiate(std::string_view name, Object* parent, const Template& build);

// Makes an object that is named after its one component.
template <typename T, typename... Args>
T& Spawn(Object* parent = nullptr, Args&&... args) {
  return Object::Create(TypeName<T>(), parent).template Add<T>(std::forward<Args>(args)...);
}

}  // namespace Engine
