#pragma once

namespace Brinehold {

// An OpenGL ES 3.0 context with no window, for drawing into textures; it needs no graphics card. It is
// current for as long as it lives. Throws HostError when the machine cannot provide one.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  // EGL's handles, which are plain pointers.
  void* _display = nullptr;
  void* _context = nullptr;
};

}  // namespace Brinehold
