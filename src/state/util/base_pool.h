#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Brinehold {

class ObjectPool;

// A component that is used again instead of being destroyed.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;

  virtual void OnCreate(ObjectPool& pool) = 0;
  // Hands the object back to its pool.
  virtual void Release() = 0;
  virtual void OnTakeFromPool() = 0;
  virtual void OnReturnedToPool() = 0;
  // The pool is full and will not keep it.
  virtual void OnDestroyPoolObject() = 0;
};

// Keeps returned objects, and hands out the one returned last.
class ObjectPool : public Engine::Tracked {
 public:
  using Factory = std::function<Engine::Ref<IPooledObject>()>;

  ObjectPool(Factory create, size_t maxSize, bool collectionChecks)
      : _create(std::move(create)), _maxSize(maxSize), _collectionChecks(collectionChecks) {}

  Engine::Ref<IPooledObject> Get();
  // With the checks on, returning an object twice throws std::logic_error.
  void Release(const Engine::Ref<IPooledObject>& object);

 private:
  Factory _create;
  size_t _maxSize;
  bool _collectionChecks;
  std::vector<Engine::Ref<IPooledObject>> _idle;
};

// The base of a component that owns a pool.
class BasePool : public Engine::Component {
 public:
  // Made at first use.
  ObjectPool& Pool();

 protected:
  explicit BasePool(size_t maxPoolSize = 1000, bool collectionChecks = true)
      : _maxPoolSize(maxPoolSize), _collectionChecks(collectionChecks) {}

  ObjectPool::Factory onCreateRequest;

 private:
  size_t _maxPoolSize;
  bool _collectionChecks;
  std::optional<ObjectPool> _pool;
};

}  // namespace Brinehold
