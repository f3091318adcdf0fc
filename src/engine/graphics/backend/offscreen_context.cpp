/*
 * Opens an OpenGL ES 3 context that has no window, and makes it current on the calling thread.
 * Mesa's surfaceless platform is tried before the default display, and a failure gives null. With
 * no surface bound, drawing needs a framebuffer object.
 */
#include "engine/graphics/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace sirrel {

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;

  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  if (context == EGL_NO_CONTEXT) return nullptr;
  std::unique_ptr<OffscreenContext> created(new OffscreenContext(display, context));
  // The object owns the context by now, so its destructor cleans up if this fails.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return nullptr;
  return created;
}

// The display stays open: it is one for the whole program, and opening it is the slow part.
OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
}

}  // namespace sirrel
