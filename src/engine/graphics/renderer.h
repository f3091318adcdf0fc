#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_statistics.h"

namespace sirrel {

class DrawList;

/// Draws with the OpenGL ES 3 context that is current, which needs a stencil buffer and must outlive it.
class Renderer {
 public:
  /// Fills a list that has been begun.
  using Drawing = std::function<void(DrawList&)>;

  /// Throws std::runtime_error if the context cannot do the job.
  Renderer();
  ~Renderer();

  /// The one that exists now, or null.
  static Renderer* Current();

  /// Fits the virtual screen to a window of so many pixels, and draws the scene in it.
  void Draw(int width, int height);
  /// The scene as a window of that size would show it, with the virtual screen as it is. Empty on failure.
  Bitmap Capture(int width, int height);
  /// A picture of anything else. Empty on failure.
  Bitmap Capture(int width, int height, const Drawing& drawing);

  /// Of the last picture.
  const DrawStatistics& Statistics() const { return statistics; }

 private:
  struct Parts;

  void DrawFramed(int width, int height, bool exact);
  void Paint(int width, int height, const Drawing& drawing, bool exact);
  void LookAround(int width, int height);

  std::unique_ptr<Parts> parts;
  DrawStatistics statistics;
};

}  // namespace sirrel
