/*
 * Opens a surfaceless EGL display and makes a context current on it, with each step checked.
 */
#include "hosts/headless/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "hosts/common/host_error.h"

namespace Brinehold {
namespace {

constexpr EGLint ContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

// Must directly follow the call it checks, because eglGetError tells only of the latest EGL call.
void Require(bool succeeded, const char* step) {
  if (succeeded) return;
  throw HostError(fmt::format("No OpenGL ES 3.0 context: {} failed (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() {
  _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  Require(_display != EGL_NO_DISPLAY && eglInitialize(_display, nullptr, nullptr), "opening the display");

  // Comes before the creation, as eglCreateContext makes a context for the API bound at that
  // moment.
  eglBindAPI(EGL_OPENGL_ES_API);
  _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ContextAttributes);
  Require(_context != EGL_NO_CONTEXT && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context),
          "creating the context");
}

// The display stays open: it is shared by the whole process, and Mesa leaks when it is unloaded.
OffscreenContext::~OffscreenContext() {
  // Released first, because EGL puts off destroying a context that is still current.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

}  // namespace Brinehold
