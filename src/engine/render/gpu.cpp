#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5_webgl.h>
#endif

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct DroppedObject {
  GpuHandle::Kind Kind;
  GLuint Name;
};

// What the context was last told, so that a call that would change nothing is left out: in a browser each
// call crosses into the page and is checked there, which costs more than the drawing it asks for. Only this
// file binds these, so what it knows holds from frame to frame; a deleted object's name is forgotten, since
// GL may give it to a new one.
struct Shadow {
  std::optional<Gpu::State> Applied;
  std::optional<unsigned> Program;
  std::optional<unsigned> VertexArray;
  std::optional<int> ActiveUnit;
  std::array<std::optional<unsigned>, 16> Textures;
};

// GL has one current context to a thread, and so has this bookkeeping.
struct ContextState {
  uint32_t Serial = 1;
  std::vector<DroppedObject> Dropped;
  DrawStatistics Statistics;
  Shadow Known;
  std::optional<int> DrawnAtOnce;
};
ContextState context;

void Forget(std::optional<unsigned>& known, unsigned name) {
  if (known == name) known.reset();
}

void Delete(const DroppedObject& object) {
  Shadow& known = context.Known;
  switch (object.Kind) {
    case GpuHandle::Kind::Buffer:
      return glDeleteBuffers(1, &object.Name);
    case GpuHandle::Kind::Framebuffer:
      return glDeleteFramebuffers(1, &object.Name);
    case GpuHandle::Kind::Program:
      Forget(known.Program, object.Name);
      return glDeleteProgram(object.Name);
    case GpuHandle::Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &object.Name);
    case GpuHandle::Kind::Texture:
      for (std::optional<unsigned>& texture : known.Textures) Forget(texture, object.Name);
      return glDeleteTextures(1, &object.Name);
    case GpuHandle::Kind::VertexArray:
      Forget(known.VertexArray, object.Name);
      return glDeleteVertexArrays(1, &object.Name);
  }
}

void SetEnabled(GLenum capability, bool isEnabled, std::optional<bool> wasEnabled) {
  if (wasEnabled == isEnabled) return;
  if (isEnabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

GpuHandle::operator bool() const { return _name != 0 && _context == context.Serial; }

unsigned GpuHandle::Create() {
  Release();
  switch (_kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case Kind::Program:
      _name = glCreateProgram();
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
    case Kind::Texture:
      glGenTextures(1, &_name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_name);
      break;
  }
  _context = context.Serial;
  return _name;
}

void GpuHandle::Release() {
  if (*this) context.Dropped.push_back({_kind, _name});
  _name = 0;
}

namespace Gpu {

bool HasContext() { return glGetString(GL_VERSION) != nullptr; }

void BeginFrame() {
  for (const DroppedObject& object : context.Dropped) Delete(object);
  context.Dropped.clear();
  context.Statistics = {};
}

void ForgetContext() {
  ++context.Serial;
  context.Dropped.clear();
  context.Known = {};
  context.DrawnAtOnce.reset();
}

void SetState(const State& state) {
  const std::optional<State> was = std::exchange(context.Known.Applied, state);
  const auto wasEnabled = [&](auto isOn) { return was ? std::optional<bool>(isOn(*was)) : std::nullopt; };
  const auto blends = [](const State& some) { return some.Blend != Blending::None; };
  const auto tests = [](const State& some) { return some.Depths != Depth::Ignore; };
  const auto offsets = [](const State& some) { return some.DepthBias != 0; };
  const auto culls = [](const State& some) { return some.HidesBackFaces; };

  SetEnabled(GL_BLEND, blends(state), wasEnabled(blends));
  if (!was) {
    // The same for every state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
  }
  if (!was || (was->Blend == Blending::Brightest) != (state.Blend == Blending::Brightest)) {
    glBlendEquation(state.Blend == Blending::Brightest ? GL_MAX : GL_FUNC_ADD);
  }

  SetEnabled(GL_DEPTH_TEST, tests(state), wasEnabled(tests));
  if (!was || (was->Depths == Depth::TestAndWrite) != (state.Depths == Depth::TestAndWrite)) {
    glDepthMask(state.Depths == Depth::TestAndWrite);
  }
  SetEnabled(GL_POLYGON_OFFSET_FILL, offsets(state), wasEnabled(offsets));
  if (!was || was->DepthBias != state.DepthBias) glPolygonOffset(state.DepthBias, state.DepthBias);

  SetEnabled(GL_CULL_FACE, culls(state), wasEnabled(culls));
}

void UseProgram(unsigned name) {
  if (std::exchange(context.Known.Program, name) != name) glUseProgram(name);
}

void BindVertexArray(unsigned name) {
  if (std::exchange(context.Known.VertexArray, name) != name) glBindVertexArray(name);
}

void BindTexture(int unit, unsigned name) {
  if (context.Known.Textures.at(unit) != name) ChangeTexture(unit, name);
}

void ChangeTexture(int unit, unsigned name) {
  Shadow& known = context.Known;
  if (std::exchange(known.ActiveUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
  if (std::exchange(known.Textures.at(unit), name) != name) glBindTexture(GL_TEXTURE_2D, name);
}

int DrawnAtOnce() {
  if (!context.DrawnAtOnce) {
#ifdef __EMSCRIPTEN__
    // A page's context has the extension turned on as it is made, where the browser has it.
    const bool drawsMany =
        emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), "WEBGL_multi_draw");
#else
    const bool drawsMany = false;
#endif
    context.DrawnAtOnce = drawsMany ? MostDrawnAtOnce : 1;
  }
  return *context.DrawnAtOnce;
}

void CountDraw(int triangles) {
  ++context.Statistics.DrawCalls;
  context.Statistics.Triangles += triangles;
}

DrawStatistics Statistics() { return context.Statistics; }

}  // namespace Gpu
}  // namespace Engine
