/*
 * Keeps downloaded tiles as files in one folder, with the key, the time of storing and the size
 * written in each file's name. The constructor builds the index from a listing of that folder, and
 * Find, Store and Forget then work from the index. Disk errors end in OnDisk, so a caller meets
 * them only as a tile that is not found or not kept.
 */
#include "exploration/map/tile_cache.h"

#include <fmt/core.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/core/log.h"

namespace Brinehold {
namespace {

constexpr std::string_view Folder = "Tiles";
// A file takes whole blocks of the disk, however small it is.
constexpr size_t BlockBytes = 4096;

// An exact multiple of a block is charged one block more: 4095 bytes count as 4096, but 4096 count
// as 8192. Adding and removing must both use this, or the sum of used bytes drifts.
size_t RoomFor(size_t size) { return (size / BlockBytes + 1) * BlockBytes; }

// FNV-1a, which unlike std::hash is the same in every build.
uint64_t KeyOf(std::string_view url) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char letter : url) hash = (hash ^ letter) * 0x100000001B3;
  return hash;
}

template <typename Work>
bool OnDisk(Work work) {
  try {
    work();
    return true;
  } catch (const Engine::FileError& error) {
    Engine::Log::Information("The tile cache cannot use the disk: {error}", error.what());
    return false;
  }
}

}  // namespace

TileCache::TileCache(Engine::IFiles& files, const Engine::IClock& clock, size_t capacityBytes)
    : _files(files), _clock(clock), _capacityBytes(capacityBytes) {
  OnDisk([&] {
    for (const std::string& name : _files.List(Folder)) {
      const std::string path = fmt::format("{}/{}", Folder, name);
      Key key = 0;
      Entry entry;
      // The scan needs no check of its own, because the path is built again from what it read and
      // must match exactly. A foreign name fails that, and a second file for a known key fails the
      // emplace; both are deleted.
      std::sscanf(name.c_str(), "%16" SCNx64 "-%12" SCNd64 "-%9zu", &key, &entry.StoredAt, &entry.Size);
      if (path == PathOf(key, entry) && _entries.emplace(key, entry).second) {
        _usedBytes += RoomFor(entry.Size);
      } else {
        _files.Remove(path);
      }
    }
  });
}

std::optional<TileCache::Tile> TileCache::Find(std::string_view url) {
  const auto found = _entries.find(KeyOf(url));
  if (found == _entries.end()) return std::nullopt;

  Tile tile{.Content = {}, .IsFresh = IsFresh(found->second)};
  if (OnDisk([&] { tile.Content = _files.Read(PathOf(found->first, found->second)); })) return tile;
  // A file that cannot be read leaves the index too, which frees its counted room and makes the
  // next Find miss at once.
  Forget(url);
  return std::nullopt;
}

void TileCache::Store(std::string_view url, std::string_view content) {
  // The time is part of the file's name, so a new copy would not overwrite the old one but lie
  // beside it.
  Forget(url);
  const Key key = KeyOf(url);
  const Entry entry{Now(), content.size()};
  if (!MakeRoom(RoomFor(entry.Size)) || !OnDisk([&] { _files.Write(PathOf(key, entry), content); })) return;
  _entries[key] = entry;
  _usedBytes += RoomFor(entry.Size);
}

void TileCache::Forget(std::string_view url) { Remove(KeyOf(url)); }

std::string TileCache::PathOf(Key key, const Entry& entry) {
  return fmt::format("{}/{:016x}-{}-{}.tile", Folder, key, entry.StoredAt, entry.Size);
}

int64_t TileCache::Now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(_clock.UtcNow().time_since_epoch()).count();
}

// A tile from far in the future was stored by a wrong clock, and must not stay fresh for years.
bool TileCache::IsFresh(const Entry& entry) const {
  return std::chrono::seconds{std::abs(Now() - entry.StoredAt)} <= FreshFor;
}

bool TileCache::MakeRoom(size_t size) {
  // Puts the entry farthest from now first, in the past or the future. If even that one is fresh,
  // so are the others, and there is nothing to give up.
  const auto goesSooner = [now = Now()](const auto& a, const auto& b) {
    return std::abs(now - a.second.StoredAt) > std::abs(now - b.second.StoredAt);
  };
  while (_usedBytes + size > _capacityBytes) {
    const auto oldest = std::min_element(_entries.begin(), _entries.end(), goesSooner);
    if (oldest == _entries.end() || IsFresh(oldest->second)) return false;
    // The entry goes even if the disk refuses, so every round shrinks the index and the loop ends.
    Remove(oldest->first);
  }
  return true;
}

void TileCache::Remove(Key key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return;
  OnDisk([&] { _files.Remove(PathOf(key, found->second)); });
  _usedBytes -= RoomFor(found->second.Size);
  _entries.erase(found);
}

}  // namespace Brinehold
