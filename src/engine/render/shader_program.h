#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gpu.h"

namespace Engine {

// A pair of shaders from the bundle, compiled when first used. The sources leave out the version and
// precision lines, and may say `#include "file.glsl"`.
class ShaderProgram {
 public:
  // Reads shaders/NAME.vert and shaders/NAME.frag.
  explicit ShaderProgram(const std::string& name) : ShaderProgram(name, name) {}
  ShaderProgram(const std::string& vertexName, const std::string& fragmentName);

  // False if a source is missing or does not compile, which is logged once: skip the drawing.
  // Needs a current context.
  bool Use();

  // These set a uniform of the program, which must be in use. A sampler takes its unit as an int.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, Color value);
  void Set(std::string_view name, const Mat4& value);

 private:
  bool Build();
  bool Attach(unsigned stage, const std::string& file);
  int Location(std::string_view name);

  std::string _vertexFile;
  std::string _fragmentFile;
  GpuHandle _program{GpuHandle::Kind::Program};
  bool _isUsable = false;
  std::map<std::string, int, std::less<>> _locations;
};

}  // namespace Engine
