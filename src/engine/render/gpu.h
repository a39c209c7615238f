#pragma once

#include <cstdint>

namespace Engine {

// What one frame asked of the driver.
struct DrawStatistics {
  int DrawCalls = 0;
  int Triangles = 0;
};

// Owns one GL object. It may be dropped at any time, with or without a context: the object is deleted at
// the start of the next draw. Once the context is lost the handle reads as empty, so that its owner makes
// the object again.
class GpuHandle {
 public:
  enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

  explicit GpuHandle(Kind kind) : _kind(kind) {}
  GpuHandle(const GpuHandle&) = delete;
  GpuHandle& operator=(const GpuHandle&) = delete;
  ~GpuHandle() { Release(); }

  explicit operator bool() const;
  unsigned Name() const { return _name; }

  // Replaces the object with a new one and returns its name. Needs a current context.
  unsigned Create();
  void Release();

 private:
  Kind _kind;
  unsigned _name = 0;
  uint32_t _context = 0;
};

namespace Gpu {

enum class Blending { None, Premultiplied, Brightest };
enum class Depth { Ignore, Test, TestAndWrite };

struct State {
  Blending Blend = Blending::None;
  Depth Depths = Depth::Ignore;
  bool HidesBackFaces = false;
  float DepthBias = 0;  // Negative pulls a mark in front of the surface that it lies on.
};

bool HasContext();
// Deletes the objects of dropped handles and resets the statistics.
void BeginFrame();
// Empties every handle without touching GL.
void ForgetContext();

// These leave out a call that would change nothing.
void SetState(const State& state);
void UseProgram(unsigned name);
void BindVertexArray(unsigned name);
// For drawing: another unit may stay the active one.
void BindTexture(int unit, unsigned name);
// Also makes the unit the active one, for a call that changes the texture.
void ChangeTexture(int unit, unsigned name);

// How many ranges of one vertex array a single call draws: MostDrawnAtOnce where the context can draw many
// and tell the vertex shader which one it is drawing (gl_DrawID), as a browser mostly can, and 1 elsewhere.
constexpr int MostDrawnAtOnce = 32;
int DrawnAtOnce();

void CountDraw(int triangles);
DrawStatistics Statistics();

}  // namespace Gpu
}  // namespace Engine
