#pragma once

#include <theora/theoraenc.h>

#include <string>

#include "engine/graphics/bitmap.h"

namespace sirrel {

/// Encodes frames as a silent Ogg Theora film. Width and height are multiples of 16.
class FilmWriter {
 public:
  /// `quality` runs from 0 to 63.
  FilmWriter(int width, int height, int frameRate, int quality);
  FilmWriter(const FilmWriter&) = delete;
  FilmWriter& operator=(const FilmWriter&) = delete;
  ~FilmWriter();

  void Add(const Bitmap& frame, bool last);
  /// The whole file, once the last frame is in.
  const std::string& Bytes() const { return bytes; }

 private:
  void Set(int setting, int value);
  void Write(ogg_packet& packet, bool endsPage);

  th_enc_ctx* encoder = nullptr;
  ogg_stream_state stream;
  std::string bytes;
};

}  // namespace sirrel
