#pragma once

#include <memory>

namespace sirrel {

/// An OpenGL ES 3 context that needs no display. It is current on its thread for as long as it lives.
class OffscreenContext {
 public:
  /// Null where the machine has no OpenGL.
  static std::unique_ptr<OffscreenContext> Create();
  ~OffscreenContext();

 private:
  OffscreenContext(void* display, void* context) : display(display), context(context) {}

  void* display;
  void* context;
};

}  // namespace sirrel
