/*
 * Builds a shader program from bundled sources on first use and sends uniforms to it sparingly.
 * Use leads to Build, which attaches both stages by way of ReadSource and links them. Most Set
 * overloads ask Changed for a location, and get one only when the bytes differ from those last
 * sent. Changed in turn relies on Find, which remembers each uniform's location and value for as
 * long as the program object lasts. Use has to succeed before a Set, because GL sends uniforms to
 * the program in use.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "platform/device.h"

namespace Engine {
namespace {

constexpr const char* Version = "#version 300 es\n";
constexpr const char* Precision = "precision highp float;\nprecision highp int;\n";
constexpr std::string_view IncludeStart = "#include \"";

std::optional<std::string> ReadFile(const std::string& file) {
  std::optional<std::string> text = CurrentDevice().Bundle.Read("shaders/" + file);
  if (!text) Log::Error("The shader {file} is missing", file);
  return text;
}

// What a stage's source starts with. An extension must be named before anything but the version.
std::string Preamble(unsigned stage) {
  // A fragment shader gets just the version and precision lines. A vertex shader also gets the two
  // macros, so one source works either way: DRAW_ID is gl_DrawID where several ranges go into one
  // call, and a constant 0 where they do not.
  std::string preamble = Version;
  if (stage == GL_VERTEX_SHADER) {
    const bool drawsMany = Gpu::DrawnAtOnce() > 1;
    if (drawsMany) preamble += "#extension GL_ANGLE_multi_draw : require\n";
    preamble += "#define DRAWN_AT_ONCE " + std::to_string(Gpu::DrawnAtOnce()) + "\n";
    preamble += drawsMany ? "#define DRAW_ID gl_DrawID\n" : "#define DRAW_ID 0\n";
  }
  return preamble + Precision;
}

// An included file cannot include another.
std::optional<std::string> ReadSource(unsigned stage, const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;

  // Line numbers in a compile error count the preamble and the included text, so they run ahead of
  // those in the file.
  std::string source = Preamble(stage);
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // The directive must start in the first column; an indented one goes to the compiler as it is.
    if (line.starts_with(IncludeStart)) {
      // The name runs from the opening quote to the last quote on the line. In `#include
      // "fog.glsl"` it starts at 10 and the last quote is at 18, which leaves 8 characters.
      const auto included = ReadFile(line.substr(IncludeStart.size(), line.rfind('"') - IncludeStart.size()));
      if (!included) return std::nullopt;
      line = *included;
    }
    source += line + '\n';
  }
  return source;
}

// Gives the log's first line, or all of it if there is no line break. Longer logs are cut at 511
// characters, and an empty log gives an empty string. Shader and program logs are read by
// functions of the same type, so one helper serves both.
std::string FirstComplaint(decltype(&glGetShaderInfoLog) readLog, GLuint object) {
  char log[512] = {};
  readLog(object, sizeof log, nullptr, log);
  const std::string text = log;
  return text.substr(0, text.find('\n'));
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexName, const std::string& fragmentName)
    : _vertexFile(vertexName + ".vert"), _fragmentFile(fragmentName + ".frag") {}

bool ShaderProgram::Use() {
  // A failed build still leaves a program object in the handle, so the failure is remembered in
  // _isUsable and neither retried nor logged at every draw. Build runs again only once the handle
  // is empty.
  if (!_program) _isUsable = Build();
  if (_isUsable) Gpu::UseProgram(_program.Name());
  return _isUsable;
}

void ShaderProgram::Set(std::string_view name, int value) {
  if (const auto location = Changed(name, value)) glUniform1i(*location, value);
}

void ShaderProgram::Set(std::string_view name, float value) {
  if (const auto location = Changed(name, value)) glUniform1f(*location, value);
}

void ShaderProgram::Set(std::string_view name, glm::ivec2 value) {
  if (const auto location = Changed(name, value)) glUniform2i(*location, value.x, value.y);
}

void ShaderProgram::Set(std::string_view name, Vec2 value) {
  if (const auto location = Changed(name, value)) glUniform2fv(*location, 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, Vec3 value) {
  if (const auto location = Changed(name, value)) glUniform3fv(*location, 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, Vec4 value) {
  if (const auto location = Changed(name, value)) glUniform4fv(*location, 1, &value.x);
}

void ShaderProgram::Set(std::string_view name, Color value) {
  if (const auto location = Changed(name, value)) glUniform4f(*location, value.R, value.G, value.B, value.A);
}

void ShaderProgram::Set(std::string_view name, const Mat4& value) {
  // Mat4 stores its columns one after another, as GL expects, so nothing is transposed.
  if (const auto location = Changed(name, value)) glUniformMatrix4fv(*location, 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(std::string_view name, std::span<const glm::ivec2> values) {
  // Sent every time: an array is seldom the same twice.
  const int location = Find(name).Location;
  if (location >= 0) glUniform2iv(location, static_cast<GLsizei>(values.size()), &values.data()->x);
}

bool ShaderProgram::Build() {
  // Locations and values belong to the old program object. A new one starts with its uniforms at
  // their defaults, so a value kept from before would make Changed skip a send that is needed.
  _uniforms.clear();
  _nextUniform = 0;
  const GLuint program = _program.Create();
  // The fragment shader is not tried once the vertex shader has failed, so one build logs one
  // stage's error.
  if (!Attach(GL_VERTEX_SHADER, _vertexFile) || !Attach(GL_FRAGMENT_SHADER, _fragmentFile)) return false;

  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    Log::Error("The shaders {vertex} and {fragment} do not link: {reason}", _vertexFile, _fragmentFile,
               FirstComplaint(glGetProgramInfoLog, program));
  }
  return isLinked;
}

bool ShaderProgram::Attach(unsigned stage, const std::string& file) {
  const std::optional<std::string> source = ReadSource(stage, file);
  if (!source) return false;

  const GLuint shader = glCreateShader(stage);
  const char* text = source->c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) {
    glAttachShader(_program.Name(), shader);
  } else {
    Log::Error("The shader {file} does not compile: {reason}", file,
               FirstComplaint(glGetShaderInfoLog, shader));
  }
  // An attached shader is only marked here and lives on until the program lets go of it; one that
  // failed to compile is freed at once.
  glDeleteShader(shader);
  return isCompiled;
}

// Searches from just after the last hit to the end, then from the start. If a pass sets A, B and
// C, finding C leaves _nextUniform at 3, so the next search for A skips the first loop and hits at
// once in the second. The reference points into the vector, so it holds only until another new
// name is added.
ShaderProgram::Uniform& ShaderProgram::Find(std::string_view name) {
  const auto found = [this](size_t at) -> Uniform& {
    _nextUniform = at + 1;
    return _uniforms[at];
  };
  for (size_t at = _nextUniform; at < _uniforms.size(); ++at) {
    if (_uniforms[at].Name == name) return found(at);
  }
  for (size_t at = 0; at < std::min(_nextUniform, _uniforms.size()); ++at) {
    if (_uniforms[at].Name == name) return found(at);
  }
  // GL needs a terminated string, which a string_view does not promise. A name that the shaders
  // lack is stored too, with location -1, so the driver is asked about it just once.
  std::string text(name);
  const int location = glGetUniformLocation(_program.Name(), text.c_str());
  _nextUniform = _uniforms.size() + 1;
  return _uniforms.emplace_back(Uniform{.Name = std::move(text), .Location = location});
}

std::optional<int> ShaderProgram::Changed(std::string_view name, std::span<const std::byte> value) {
  Uniform& uniform = Find(name);
  // Size is 0 until the first value is set, so that value is always sent, even if it is all zeros.
  const std::span<std::byte> known(uniform.Value.data(), static_cast<size_t>(uniform.Size));
  if (uniform.Location < 0 || std::equal(known.begin(), known.end(), value.begin(), value.end()))
    return std::nullopt;
  // The value is recorded before it is sent, so a caller that gets a location must go on to send
  // it.
  std::copy(value.begin(), value.end(), uniform.Value.begin());
  uniform.Size = static_cast<int>(value.size());
  return uniform.Location;
}

}  // namespace Engine
