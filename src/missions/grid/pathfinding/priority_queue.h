#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Hexmarch {

template <typename T>
struct PriorityQueueNode {
  T Item;
  float Priority = 0;

  bool operator<(const PriorityQueueNode& other) const { return Priority < other.Priority; }
};

template <typename T>
class IPriorityQueue {
 public:
  virtual ~IPriorityQueue() = default;
  virtual size_t Count() const = 0;
  // An item may be queued several times.
  virtual void Enqueue(T item, float priority) = 0;
  // Takes out the item of lowest priority. Throws std::logic_error when there is none.
  virtual T Dequeue() = 0;

 protected:
  void RequireItem() const {
    if (Count() == 0) throw std::logic_error("The priority queue is empty");
  }
};

// A binary heap. The standard one is not used because it orders equal priorities differently from library to
// library, and every device of a networked battle must choose the same path.
template <typename T>
class HeapPriorityQueue final : public IPriorityQueue<T> {
 public:
  explicit HeapPriorityQueue(size_t initialCapacity = 0) { _queue.reserve(initialCapacity); }

  size_t Count() const override { return _queue.size(); }

  void Enqueue(T item, float priority) override {
    _queue.push_back({std::move(item), priority});
    for (size_t i = _queue.size() - 1; i > 0;) {
      const size_t parent = (i - 1) / 2;
      if (!(_queue[i] < _queue[parent])) break;
      std::swap(_queue[i], _queue[parent]);
      i = parent;
    }
  }

  T Dequeue() override {
    this->RequireItem();
    std::swap(_queue.front(), _queue.back());
    T lowest = std::move(_queue.back().Item);
    _queue.pop_back();
    for (size_t i = 0; 2 * i + 1 < _queue.size();) {
      size_t child = 2 * i + 1;
      if (child + 1 < _queue.size() && _queue[child + 1] < _queue[child]) ++child;
      if (!(_queue[child] < _queue[i])) break;
      std::swap(_queue[i], _queue[child]);
      i = child;
    }
    return lowest;
  }

 private:
  std::vector<PriorityQueueNode<T>> _queue;
};

// Equal priorities come out in the order they went in. Quick while the queue is short.
template <typename T>
class SortedListPriorityQueue final : public IPriorityQueue<T> {
 public:
  size_t Count() const override { return _nodes.size(); }

  void Enqueue(T item, float priority) override {
    const auto isLater = [priority](const PriorityQueueNode<T>& node) { return node.Priority > priority; };
    _nodes.insert(std::partition_point(_nodes.begin(), _nodes.end(), isLater), {std::move(item), priority});
  }

  T Dequeue() override {
    this->RequireItem();
    T lowest = std::move(_nodes.back().Item);
    _nodes.pop_back();
    return lowest;
  }

 private:
  std::vector<PriorityQueueNode<T>> _nodes;  // The next to come out is last.
};

// Equal priorities come out in the order they went in. Quick when many items share few priorities.
template <typename T>
class SortedDictionaryPriorityQueue final : public IPriorityQueue<T> {
 public:
  size_t Count() const override { return _count; }

  void Enqueue(T item, float priority) override {
    _queues[priority].push(std::move(item));
    ++_count;
  }

  T Dequeue() override {
    this->RequireItem();
    std::queue<T>& first = _queues.begin()->second;
    T lowest = std::move(first.front());
    first.pop();
    if (first.empty()) _queues.erase(_queues.begin());
    --_count;
    return lowest;
  }

 private:
  std::map<float, std::queue<T>> _queues;
  size_t _count = 0;
};

}  // namespace Hexmarch
