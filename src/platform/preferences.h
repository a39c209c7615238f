#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Small settings by key. A key that is missing, or holds another type, reads as the fallback.
class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Whether preferences were stored but could not be read, so that every key reads as missing.
  virtual bool WereLost() const = 0;
  // Writes pending changes to lasting storage. The world also does so at a pause and at the end.
  virtual void Flush() = 0;
};

}  // namespace Engine
