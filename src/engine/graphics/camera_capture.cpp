/*
 * Draws the world off the screen and saves it as a PNG file, using the current renderer if there
 * is one and a temporary context otherwise.
 */
#include "engine/graphics/camera_capture.h"

#include "engine/core/log.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scene_picture.h"

namespace sirrel {
namespace {

Bitmap CaptureAnyhow(int width, int height, const Renderer::Drawing& drawing) {
  if (Renderer* renderer = Renderer::Current()) return renderer->Capture(width, height, drawing);
  const auto context = OffscreenContext::Create();
  // The temporary renderer is gone by the end of this statement, while `context` still lives.
  return context ? Renderer().Capture(width, height, drawing) : Bitmap();
}

}  // namespace

REGISTER(CameraCapture)

bool CameraCapture::Save(const std::string& path) const {
  const Rect view = camera->View(static_cast<float>(width) / height);
  const Bitmap picture =
      CaptureAnyhow(width, height, [&](DrawList& list) { DrawWorld(list, view, camera->background); });
  if (picture.Empty()) LogError("OpenGL could not draw " + path + ".");
  // WritePng turns down an empty picture, so a failed capture also ends in false and writes
  // nothing.
  return WritePng(picture, path);
}

}  // namespace sirrel
