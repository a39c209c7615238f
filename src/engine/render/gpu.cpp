#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <vector>

namespace Engine {
namespace {

struct DroppedObject {
  GpuHandle::Kind Kind;
  GLuint Name;
};

// GL has one current context to a thread, and so has this bookkeeping.
struct ContextState {
  uint32_t Serial = 1;
  std::vector<DroppedObject> Dropped;
  DrawStatistics Statistics;
};
ContextState context;

void Delete(const DroppedObject& object) {
  switch (object.Kind) {
    case GpuHandle::Kind::Buffer:
      return glDeleteBuffers(1, &object.Name);
    case GpuHandle::Kind::Framebuffer:
      return glDeleteFramebuffers(1, &object.Name);
    case GpuHandle::Kind::Program:
      return glDeleteProgram(object.Name);
    case GpuHandle::Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &object.Name);
    case GpuHandle::Kind::Texture:
      return glDeleteTextures(1, &object.Name);
    case GpuHandle::Kind::VertexArray:
      return glDeleteVertexArrays(1, &object.Name);
  }
}

void SetEnabled(GLenum capability, bool isEnabled) {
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
}

void SetState(const State& state) {
  SetEnabled(GL_BLEND, state.Blend != Blending::None);
  glBlendEquation(state.Blend == Blending::Brightest ? GL_MAX : GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  SetEnabled(GL_DEPTH_TEST, state.Depths != Depth::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.Depths == Depth::TestAndWrite);
  SetEnabled(GL_POLYGON_OFFSET_FILL, state.DepthBias != 0);
  glPolygonOffset(state.DepthBias, state.DepthBias);

  SetEnabled(GL_CULL_FACE, state.HidesBackFaces);
}

void CountDraw(int triangles) {
  ++context.Statistics.DrawCalls;
  context.Statistics.Triangles += triangles;
}

DrawStatistics Statistics() { return context.Statistics; }

}  // namespace Gpu
}  // namespace Engine
