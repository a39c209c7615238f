#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"

namespace Brinehold {

// Downloaded tiles on disk, by their address. Each is kept for at least a week, as the servers' keepers ask,
// and after that until its room is needed. A disk that fails only makes the cache forgetful.
class TileCache {
 public:
  static constexpr std::chrono::hours FreshFor{7 * 24};
  static constexpr size_t DefaultCapacityBytes = 24 << 20;  // About a thousand tiles of a city.

  struct Tile {
    std::string Content;
    bool IsFresh;
  };

  TileCache(Engine::IFiles& files, const Engine::IClock& clock, size_t capacityBytes = DefaultCapacityBytes);

  std::optional<Tile> Find(std::string_view url);
  // Does nothing while the cache is full of fresh tiles.
  void Store(std::string_view url, std::string_view content);
  void Forget(std::string_view url);

 private:
  using Key = uint64_t;

  // All of it is in the file's name, so there is no index that could disagree with the folder.
  struct Entry {
    int64_t StoredAt = 0;  // Seconds since 1970.
    size_t Size = 0;
  };

  static std::string PathOf(Key key, const Entry& entry);

  int64_t Now() const;
  bool IsFresh(const Entry& entry) const;
  bool MakeRoom(size_t size);
  void Remove(Key key);

  Engine::IFiles& _files;
  const Engine::IClock& _clock;
  size_t _capacityBytes;
  size_t _usedBytes = 0;
  std::map<Key, Entry> _entries;
};

}  // namespace Brinehold
