/*
 * Wraps JSON values in nodes that know their path, so that a wrong value ends in a DataError that
 * says where it stands. Nodes are light handles made on demand; they point into the DataFile and
 * the JSON tree, which must both outlive them. Looking up a field notes the address of its value
 * in the shared FieldsRead, and RequireAllFieldsRead later compares the tree with those notes.
 */
#include "state/data/loading/data_node.h"

#include <fmt/core.h>

#include <charconv>

#include "state/util/text_extensions.h"

namespace Brinehold {

DataNode::DataNode(DataFile& file, const JsonValue& value, std::string path, std::string name)
    : _file(&file), _value(&value), _path(std::move(path)), _name(std::move(name)) {}

std::string DataNode::Where() const { return _path.empty() ? _file->Name : _file->Name + ": " + _path; }

void DataNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", Where(), problem));
}

void DataNode::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

template <class T>
T DataNode::As(T (JsonValue::*accessor)() const) const {
  // Adds the place to a JsonError, which by itself knows only the problem. Fail never returns, so
  // nothing has to follow the catch.
  try {
    return (_value->*accessor)();
  } catch (const JsonError& error) {
    Fail(error.what());
  }
}

// Call this only after the readers are done, or fields still to be read count as unknown. Empty
// lists pass, hence ElementsOrNone.
void DataNode::RequireAllFieldsRead() const {
  if (_value->IsArray()) {
    for (const DataNode& element : ElementsOrNone()) element.RequireAllFieldsRead();
  } else if (_value->IsObject()) {
    for (const auto& [name, value] : _value->AsObject()) {
      // Built with Field, since Find and operator[] would mark the value as read and defeat the
      // check.
      const DataNode field = Field(name, value);
      field.Require(_file->FieldsRead.contains(&value), "is not a known field");
      field.RequireAllFieldsRead();
    }
  }
}

DataNode DataNode::Field(std::string_view name, const JsonValue& value) const {
  const std::string fieldName(name);
  // Inside "[1]" the field "gold_price" gets the path "[1].gold_price"; at the root there is no
  // dot in front.
  return DataNode(*_file, value, _path.empty() ? fieldName : _path + "." + fieldName, fieldName);
}

std::optional<DataNode> DataNode::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : As(&JsonValue::AsObject)) {
    if (fieldName != name) continue;
    _file->FieldsRead.insert(&value);
    return Field(name, value);
  }
  return std::nullopt;
}

DataNode DataNode::operator[](std::string_view name) const {
  std::optional<DataNode> field = Find(name);
  // There is no value to point at, so this borrows the object's own, just to get the missing
  // field's path into the message.
  if (!field) Field(name, *_value).Fail("is missing");
  return std::move(*field);
}

std::vector<DataNode> DataNode::Fields() const {
  std::vector<DataNode> fields;
  for (const auto& [name, value] : As(&JsonValue::AsObject)) {
    // Whoever lists the fields takes them all, whatever their names, so each counts as read.
    // Fields nested in them still have to be asked for.
    _file->FieldsRead.insert(&value);
    fields.push_back(Field(name, value));
  }
  Require(!fields.empty(), "must not be empty");
  return fields;
}

std::vector<DataNode> DataNode::ElementsOrNone() const {
  std::vector<DataNode> elements;
  for (const JsonValue& value : As(&JsonValue::AsArray)) {
    // The size before the insertion is the index of the new element: the third one in "maps"
    // becomes "maps[2]".
    elements.emplace_back(*_file, value, fmt::format("{}[{}]", _path, elements.size()));
  }
  return elements;
}

std::vector<DataNode> DataNode::Elements() const {
  std::vector<DataNode> elements = ElementsOrNone();
  Require(!elements.empty(), "must not be empty");
  return elements;
}

bool DataNode::Bool() const { return As(&JsonValue::AsBool); }

int32_t DataNode::Int(int32_t min, int32_t max) const {
  // Checked in 64 bits before the cast, so 3000000000 fails as above the maximum and does not wrap
  // around.
  const int64_t number = As(&JsonValue::AsInteger);
  if (number < min) Fail(fmt::format("must be at least {}", min));
  if (number > max) Fail(fmt::format("must be at most {}", max));
  return static_cast<int32_t>(number);
}

float DataNode::Float(float min, float max) const {
  const auto number = static_cast<float>(As(&JsonValue::AsNumber));
  if (number < min) Fail(fmt::format("must be at least {}", min));
  if (number > max) Fail(fmt::format("must be at most {}", max));
  return number;
}

std::pair<DataNode, DataNode> DataNode::RangeEnds() const {
  // A plain number serves as both ends, so a fault in it is reported at the number itself.
  if (_value->IsNumber()) return {*this, *this};
  const std::vector<DataNode> ends = ElementsOrNone();
  Require(ends.size() == 2, "must be a number or [low, high]");
  return {ends[0], ends[1]};
}

std::pair<int32_t, int32_t> DataNode::IntRange(int32_t min) const {
  const auto [lowEnd, highEnd] = RangeEnds();
  const int32_t low = lowEnd.Int(min);
  // The low end becomes the minimum of the high end: [5, 3] fails at its second element with "must
  // be at least 5".
  return {low, highEnd.Int(low)};
}

std::pair<float, float> DataNode::FloatRange(float min, float max) const {
  const auto [lowEnd, highEnd] = RangeEnds();
  const float low = lowEnd.Float(min, max);
  return {low, highEnd.Float(low, max)};
}

const std::string& DataNode::TextOrEmpty() const { return As(&JsonValue::AsText); }

const std::string& DataNode::Text() const {
  const std::string& text = TextOrEmpty();
  Require(!text.empty(), "must not be empty");
  return text;
}

int32_t DataNode::NumberKey() const {
  int32_t number = 0;
  const char* end = _name.data() + _name.size();
  const auto result = std::from_chars(_name.data(), end, number);
  // from_chars stops at the first character that is no digit, so "12a" would pass as 12 without
  // the comparison with end. An empty name fails through ec.
  Require(result.ec == std::errc() && result.ptr == end && number >= 0, "must be named by a number from 0");
  return number;
}

std::string DataNode::Address(AssetReference::Kind kind) const {
  // Notes each use of an asset with its kind and place, even when the same one was noted before.
  // Text refuses an empty address.
  _file->AssetReferences.push_back({kind, Text(), Where()});
  return Text();
}

const std::string& UniqueIds::Read(const DataNode& node) {
  const std::string& id = node.Text();
  // Only the lower-case form goes into the set, and the caller gets the id as written: after
  // "Reef", "reef" fails. Use one UniqueIds for each group in which ids must differ.
  if (!_seen.insert(TextExtensions::ToLower(id)).second) node.Fail(fmt::format("\"{}\" is used twice", id));
  return id;
}

}  // namespace Brinehold
