#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu.h"

namespace Engine {

// A pair of shaders from the bundle, compiled when first used. The sources leave out the version and
// precision lines, and may say `#include "file.glsl"`. A vertex shader is told DRAWN_AT_ONCE, the ranges
// that one call can draw, and DRAW_ID, which of them it is drawing (see Gpu::DrawnAtOnce).
class ShaderProgram {
 public:
  // Reads shaders/NAME.vert and shaders/NAME.frag.
  explicit ShaderProgram(const std::string& name) : ShaderProgram(name, name) {}
  ShaderProgram(const std::string& vertexName, const std::string& fragmentName);

  // False if a source is missing or does not compile, which is logged once: skip the drawing.
  // Needs a current context.
  bool Use();

  // These set a uniform of the program, which must be in use. A sampler takes its unit as an int. The
  // program keeps its uniforms while others are in use, so a value that it has already is not sent again.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, glm::ivec2 value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, Color value);
  void Set(std::string_view name, const Mat4& value);
  // The first elements of an array, which is sent again even if it has them.
  void Set(std::string_view name, std::span<const glm::ivec2> values);

 private:
  bool Build();
  bool Attach(unsigned stage, const std::string& file);
  struct Uniform {
    std::string Name;
    int Location = -1;
    int Size = 0;  // Of the value, in bytes; none until set.
    std::array<std::byte, sizeof(Mat4)> Value{};
  };

  Uniform& Find(std::string_view name);
  // The uniform's location, unless it has this value already, or the shaders leave it out.
  std::optional<int> Changed(std::string_view name, std::span<const std::byte> value);
  template <typename Value>
  std::optional<int> Changed(std::string_view name, const Value& value) {
    static_assert(sizeof(Value) <= sizeof(Uniform::Value));
    return Changed(name, std::as_bytes(std::span{&value, 1}));
  }

  std::string _vertexFile;
  std::string _fragmentFile;
  GpuHandle _program{GpuHandle::Kind::Program};
  bool _isUsable = false;
  // In the order of first use. A pass sets its uniforms in the same order every time, so the search starts
  // after the last one found and nearly always ends there.
  std::vector<Uniform> _uniforms;
  size_t _nextUniform = 0;
};

}  // namespace Engine
