/*
 * Redirects OpenGL to a framebuffer of its own between construction and destruction, and reads the
 * result back as a bitmap. Usable and Read ask about whichever framebuffer is bound, so this one
 * must still be bound when they are called.
 */
#include "engine/graphics/backend/target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace sirrel {

Target::Target(int width, int height) : width(width), height(height) {
  // Need not be 0, so targets that are nested have to end in the reverse order of their creation.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(buffers.size(), buffers.data());
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

Target::~Target() {
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(buffers.size(), buffers.data());
}

bool Target::Usable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

Bitmap Target::Read() const {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < height / 2; ++y) {
    // OpenGL delivers the lowest row first, a Bitmap starts at the top. Of 5 rows, 0 and 1 trade
    // places with 4 and 3, and row 2 stays.
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  // Makes the picture opaque, whatever alpha the drawing left behind.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void FrameViewport(int surfaceWidth, int surfaceHeight, int width, int height) {
  // glClear ignores the viewport, so the bars around it turn black as well.
  if (width != surfaceWidth || height != surfaceHeight) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glViewport((surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height);
}

}  // namespace sirrel
