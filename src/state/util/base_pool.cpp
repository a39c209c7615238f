/*
 * Reuses idle objects before making new ones, and builds a component's pool on first use.
 */
#include "state/util/base_pool.h"

#include <algorithm>
#include <stdexcept>

namespace Brinehold {

using Engine::Ref;

Ref<IPooledObject> ObjectPool::Get() {
  Ref<IPooledObject> object;
  // An idle object may have gone with its scene.
  while (!object && !_idle.empty()) {
    object = _idle.back();
    _idle.pop_back();
  }
  if (!object) {
    object = _create();
    object->OnCreate(*this);
  }
  object->OnTakeFromPool();
  return object;
}

void ObjectPool::Release(const Ref<IPooledObject>& object) {
  if (_collectionChecks && std::find(_idle.begin(), _idle.end(), object) != _idle.end()) {
    throw std::logic_error("The object is already in its pool");
  }
  object->OnReturnedToPool();
  // The limit counts idle objects, not those in use: with a maximum of 2 and two idle, a third is
  // dropped.
  if (_idle.size() < _maxSize) {
    _idle.push_back(object);
  } else {
    object->OnDestroyPoolObject();
  }
}

ObjectPool& BasePool::Pool() {
  // The lambda reads onCreateRequest when called, so it must be set before the first Get.
  if (!_pool) _pool.emplace([this] { return onCreateRequest(); }, _maxPoolSize, _collectionChecks);
  return *_pool;
}

}  // namespace Brinehold
