#pragma once

#include <vector>

#include "engine/ui/builder.h"
#include "shell/kit/scroll_list.h"

namespace Brinehold {

// The views that show a collection, one for each item. Tiles are made when more are needed, and reused.
//
//   _tiles = ui.List("The hold is empty.");
//   _tiles.Show(cargo.Slots(), [](SlotTile& tile, const CargoSlot& slot) { tile.Setup(slot); });
template <typename Tile>
class TileList {
 public:
  TileList() = default;
  // Tiles go into the container that a builder has just made: a list, a scroll view, a grid, a row.
  template <typename Container>
  TileList(const Ui::Node<Container>& container) : _parent(ParentOfItems(*container)) {}

  // Calls `fill(tile, item)` for each item in turn, and hides the tiles that are left over.
  template <typename Items, typename Fill>
  void Show(Items&& items, Fill fill) {
    _shown = 0;
    for (auto&& item : items) fill(Add(), item);
    HideTheRest();
  }

  // Shows one more tile.
  Tile& Add() {
    if (_shown == _tiles.size()) _tiles.push_back(Ui::Builder{*_parent}.template View<Tile>());
    Tile& tile = *_tiles[_shown++];
    tile.SetActive(true);
    return tile;
  }

  void Clear() {
    _shown = 0;
    HideTheRest();
  }

  // The tiles in use.
  size_t Count() const { return _shown; }
  Tile& operator[](size_t index) const { return *_tiles[index]; }
  auto begin() const { return _tiles.begin(); }
  auto end() const { return _tiles.begin() + _shown; }

 private:
  static Engine::Object& ParentOfItems(const ScrollList& list) { return list.Items(); }
  static Engine::Object& ParentOfItems(const Ui::ScrollView& view) { return view.Content().GetObject(); }
  static Engine::Object& ParentOfItems(const Engine::Component& container) { return container.GetObject(); }

  void HideTheRest() {
    for (size_t index = _shown; index < _tiles.size(); ++index) _tiles[index]->SetActive(false);
  }

  Ref<Engine::Object> _parent;
  std::vector<Ref<Tile>> _tiles;
  size_t _shown = 0;
};

}  // namespace Brinehold
