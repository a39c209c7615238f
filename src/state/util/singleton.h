#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Brinehold {

// The base of a manager T of which only one may be awake; a second destroys its own object.
// An override of Awake calls this one first, and an override of OnDestroy calls it last.
template <class T>
class Singleton : public Engine::Component {
 public:
  // Throws when there is none: code that may run before or after the manager's life asks first.
  static T& Instance() { return *_instance; }
  static bool InstanceExists() { return static_cast<bool>(_instance); }
  static T* TryGetInstance() { return _instance.Get(); }

 protected:
  void Awake() override {
    if (InstanceExists()) {
      Engine::Console::Warning("Trying to create a second instance of {0}", Engine::FullTypeName<T>());
      Engine::Destroy(GetObject());
      return;
    }
    _instance = static_cast<T*>(this);
  }

  void OnDestroy() override {
    if (TryGetInstance() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<T> _instance;
};

// A singleton that survives scene changes.
template <class T>
class LastingSingleton : public Singleton<T> {
 protected:
  void Awake() override {
    this->GetObject().SurviveSceneChanges();
    Singleton<T>::Awake();
  }
};

}  // namespace Brinehold
