#include <SDL_image.h>

#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void StartCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

}  // namespace

Bitmap ReadPng(const std::string& path) {
  StartCodec();
  Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  StartCodec();
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return {};

  // Noise, which does not compress, grows a little.
  std::string bytes(bitmap.pixels.size() * (sizeof(Pixel) + 1) + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  bytes.resize(IMG_SavePNG_RW(surface.get(), stream, 0) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::string bytes = EncodePng(bitmap);
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

}  // namespace sirrel
