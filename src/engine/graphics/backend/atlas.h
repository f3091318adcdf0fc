#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/backend/decoder.h"
#include "engine/graphics/backend/skyline.h"
#include "engine/graphics/quad.h"

namespace sirrel {

/// Keeps pictures and glyphs in textures: small ones together on pages, so that they share draw calls, and large
/// ones each in its own. A picture drawn small is stored again at that size, which is cheaper to draw than mipmaps.
class Atlas {
 public:
  /// Where a source lies in a texture.
  struct Place {
    unsigned texture = 0;  ///< 0 for a source that could not be loaded.
    float u = 0, v = 0, width = 0, height = 0;
    bool onPage = false;
    uint32_t version = 0;
    size_t pixels = 0;
    int columns = 0;
  };

  Atlas() = default;
  ~Atlas();

  /// Starts decoding a picture that will be needed.
  void Prepare(const BitmapSource& source) { Request(source, 0); }
  /// Loads what the quads need. Unless `exact`, it does not wait for a picture that it has in another size.
  void Provide(std::span<const Quad> quads, bool exact);
  /// The source in the nearest size that is loaded, or null.
  const Place* Find(const BitmapSource& source, int halvings) const;
  /// Frees what it can of all other sources.
  void KeepOnly(std::span<const BitmapSource* const> sources);
  size_t TexturePixels() const;

 private:
  using Key = uint64_t;
  struct Page {
    unsigned texture;
    int height;
    Skyline space;
    bool forLittle;
  };

  static Key KeyOf(const BitmapSource& source, int halvings) { return Key(source.id) << 8 | halvings; }
  void Request(const BitmapSource& source, int halvings);
  void LoadNow(const BitmapSource& source);
  void Store(const BitmapSource& source, int halvings, const Bitmap& bitmap);
  std::pair<const Page*, Skyline::Spot> TakeSpot(const Bitmap& bitmap);

  std::unordered_map<Key, Place> places;
  std::unordered_set<Key> requested;
  std::vector<Page> pages;
  Decoder decoder;
};

/// Every page is white at this texture coordinate, so that plain colour can join a batch of pictures.
inline constexpr float kWhiteOnPage = 0;

}  // namespace sirrel
