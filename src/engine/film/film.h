#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace sirrel {

/// A silent Ogg Theora film in memory. Opening one decodes no frame.
class Film {
 public:
  /// Null if the bytes are no such film. One that is cut short ends early.
  static std::unique_ptr<Film> Open(std::string_view bytes);
  ~Film();

  int Width() const;
  int Height() const;
  int FrameCount() const;
  double FrameRate() const;

  /// Any frame, though the next one costs least.
  Bitmap Decode(int frame);

 private:
  struct Stream;

  Film();

  std::unique_ptr<Stream> stream;
};

}  // namespace sirrel
