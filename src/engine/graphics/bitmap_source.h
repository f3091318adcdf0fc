#pragma once

#include <atomic>
#include <cstdint>

#include "engine/graphics/bitmap.h"

namespace sirrel {

/// Where the pixels of a quad come from: a baked picture, a glyph, a film. Only the back end ever asks for them.
class BitmapSource {
 public:
  enum class Kind {
    STORED,    ///< Slow to load, so any thread may do it. Such a source lives as long as the program.
    COMPUTED,  ///< Made on the spot, on the main thread.
    CHANGING,  ///< Loaded anew whenever `version` moves on.
  };

  explicit BitmapSource(Kind kind) : kind(kind) {}
  BitmapSource(const BitmapSource&) = delete;
  BitmapSource& operator=(const BitmapSource&) = delete;
  virtual ~BitmapSource() = default;

  /// Gives up to `height` rows of `width` pixels; fewer on failure. Alpha is premultiplied, except in what is STORED.
  virtual void ReadRows(const RowReader& reader) const = 0;

  const Kind kind;
  /// Never used twice, unlike an address.
  const uint32_t id = nextId++;
  int width = 0;
  int height = 0;
  bool wrapsX = false;
  bool wrapsY = false;
  uint32_t version = 0;

 private:
  static inline std::atomic<uint32_t> nextId = 1;
};

}  // namespace sirrel
