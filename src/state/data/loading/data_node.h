#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ui/sprite.h"
#include "state/data/asset_reference.h"
#include "state/save/json_value.h"
#include "state/util/enum_names.h"

namespace Brinehold {

// Wrong data. The message names the file and the field: "ships.json: [1].gold_price: is missing".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the nodes of one file share while it is read.
struct DataFile {
  std::string Name;
  std::vector<AssetReference>& AssetReferences;
  std::unordered_set<const JsonValue*> FieldsRead = {};
};

// A value in a data file that knows where it stands. Each accessor gives what it promises or throws
// a DataError that points at the value.
class DataNode {
 public:
  static constexpr int32_t NoLimit = std::numeric_limits<int32_t>::max();

  DataNode(DataFile& file, const JsonValue& value, std::string path = {}, std::string name = {});

  [[noreturn]] void Fail(std::string_view problem) const;
  void Require(bool condition, std::string_view problem) const;
  // Catches misspelt fields: fails at the first one, at any depth, that no reader has asked for.
  void RequireAllFieldsRead() const;

  DataNode operator[](std::string_view name) const;
  std::optional<DataNode> Find(std::string_view name) const;
  // The fields of an object and the elements of a list; there must be at least one.
  std::vector<DataNode> Fields() const;
  std::vector<DataNode> Elements() const;
  std::vector<DataNode> ElementsOrNone() const;

  bool Bool() const;
  int32_t Int(int32_t min = 0, int32_t max = NoLimit) const;
  float Float(float min = 0, float max = std::numeric_limits<float>::max()) const;
  // Written [low, high], or as one number for both ends.
  std::pair<int32_t, int32_t> IntRange(int32_t min = 0) const;
  std::pair<float, float> FloatRange(float min, float max = std::numeric_limits<float>::max()) const;
  const std::string& Text() const;
  const std::string& TextOrEmpty() const;

  Engine::Sprite Picture() const { return Engine::Sprite(Address(AssetReference::Kind::Picture)); }
  std::string Model() const { return Address(AssetReference::Kind::Model); }
  std::string Sound() const { return Address(AssetReference::Kind::Sound); }

  template <NamedEnum T>
  T Enum() const {
    return ParseEnum<T>(Text());
  }

  // The name of this field, as a number or as a value of an enumeration.
  template <class T>
  T Key() const {
    if constexpr (NamedEnum<T>) {
      return ParseEnum<T>(_name);
    } else {
      return NumberKey();
    }
  }

  // Applies read, a function or an accessor of a node, to each element.
  template <class Read>
  auto List(Read read) const {
    std::vector<ResultOf<Read>> list;
    for (const DataNode& element : Elements()) list.push_back(std::invoke(read, element));
    return list;
  }

  template <class KeyType, class Read>
  auto Map(Read read) const {
    std::map<KeyType, ResultOf<Read>> map;
    for (const DataNode& field : Fields()) {
      field.Require(map.emplace(field.Key<KeyType>(), std::invoke(read, field)).second, "is given twice");
    }
    return map;
  }

  // A map that must have an entry for each of those keys, by default for the whole enumeration.
  template <NamedEnum KeyType, class Read>
  auto FullMap(Read read, const std::vector<KeyType>& keys = Enums::GetEnumValues<KeyType>()) const {
    auto map = Map<KeyType>(read);
    for (const KeyType key : keys) Require(map.contains(key), "has no entry for " + Enums::GetEnumName(key));
    return map;
  }

 private:
  template <class Read>
  using ResultOf = std::remove_cvref_t<std::invoke_result_t<Read, const DataNode&>>;

  template <NamedEnum T>
  T ParseEnum(const std::string& name) const {
    const std::optional<T> value = Enums::Parse<T>(name);
    if (!value) Fail("\"" + name + "\" is not one of " + std::string(EnumeratorList(T{})));
    return *value;
  }

  template <class T>
  T As(T (JsonValue::*accessor)() const) const;
  DataNode Field(std::string_view name, const JsonValue& value) const;
  std::pair<DataNode, DataNode> RangeEnds() const;
  int32_t NumberKey() const;
  std::string Address(AssetReference::Kind kind) const;
  std::string Where() const;

  DataFile* _file;
  const JsonValue* _value;
  std::string _path;
  std::string _name;
};

// Reads ids, and fails at one that it has read before, whatever its letter case.
class UniqueIds {
 public:
  const std::string& Read(const DataNode& node);

 private:
  std::unordered_set<std::string> _seen;
};

}  // namespace Brinehold
