#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Brinehold {

// Writes JSON in the form of the save files: no blanks, and a decimal place on every real number.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Name(std::string_view name);

  void Bool(bool value);
  void Integer(int64_t value);
  // The shortest text that reads back as the same number. JSON has no infinity or NaN: they become 0.
  void Real(float value);
  void Real(double value);
  // Bytes that are not UTF-8 are replaced, because they would make the whole document unreadable.
  void Text(std::string_view value);

  std::string Take() { return std::move(_text); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Token(std::string_view token);

  std::string _text;
  bool _needsComma = false;
};

}  // namespace Brinehold
