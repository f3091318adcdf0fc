#include "engine/graphics/backend/atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace sirrel {
namespace {

/// Not quite a power of two, whose rows would all compete for the same lines of a processor's cache.
constexpr int kPageWidth = 4080;
/// A page takes its memory however empty it is, so they are no taller than this.
constexpr int kLittlePageHeight = 2048;
constexpr int kPageHeight = 1024;
/// Particles, glyphs, tufts and the pieces of figures are drawn in quick alternation, so they keep to one page.
constexpr size_t kMostPixelsOfLittle = 90'000;
constexpr size_t kMostPixelsOnPage = 500'000;
/// How much that is not needed yet is stored for each picture drawn.
constexpr size_t kPixelsStoredAhead = 600'000;

GLuint NewTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Upload(GLuint texture, Skyline::Spot spot, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

}  // namespace

Atlas::~Atlas() { KeepOnly({}); }

void Atlas::Provide(std::span<const Quad> quads, bool exact) {
  std::unordered_set<Key> awaited;
  Key previous = 0;
  for (const Quad& quad : quads) {
    if (!quad.source || KeyOf(*quad.source, quad.halvings) == previous) continue;
    const BitmapSource& source = *quad.source;
    previous = KeyOf(source, quad.halvings);
    if (source.kind != BitmapSource::Kind::STORED) {
      LoadNow(source);
    } else if (!places.contains(previous)) {
      Request(source, quad.halvings);
      decoder.Hurry(source, quad.halvings);
      if (exact || !Find(source, quad.halvings)) awaited.insert(previous);
    }
  }
  while (!awaited.empty()) {
    const Decoder::Job job = decoder.AwaitFinished();
    Store(*job.source, job.halvings, job.bitmap);
    awaited.erase(KeyOf(*job.source, job.halvings));
  }
  for (size_t stored = 0; stored < kPixelsStoredAhead;) {
    const std::optional<Decoder::Job> job = decoder.TakeFinished();
    if (!job) break;
    Store(*job->source, job->halvings, job->bitmap);
    stored += job->bitmap.pixels.size();
  }
}

const Atlas::Place* Atlas::Find(const BitmapSource& source, int halvings) const {
  for (int off = 0; off <= Quad::kMostHalvings; ++off) {
    for (const int tried : {std::max(halvings - off, 0), halvings + off}) {
      if (const auto found = places.find(KeyOf(source, tried)); found != places.end()) return &found->second;
    }
  }
  return nullptr;
}

void Atlas::KeepOnly(std::span<const BitmapSource* const> sources) {
  std::unordered_set<Key> keptIds;
  for (const BitmapSource* source : sources) keptIds.insert(source->id);
  size_t keptOnPages = 0, wasteOnPages = 0;
  for (const auto& [key, place] : places) {
    if (place.onPage) (keptIds.contains(key >> 8) ? keptOnPages : wasteOnPages) += place.pixels;
  }

  // Pages cannot be freed in part, so they start afresh once enough of them is waste.
  const bool wipePages = wasteOnPages * 4 >= keptOnPages;
  std::erase_if(places, [&](const auto& entry) {
    const auto& [key, place] = entry;
    if (place.onPage) return wipePages;
    if (keptIds.contains(key >> 8)) return false;
    glDeleteTextures(1, &place.texture);
    return true;
  });
  if (wipePages) {
    for (const Page& page : pages) glDeleteTextures(1, &page.texture);
    pages.clear();
  }
  for (const BitmapSource* source : sources) Prepare(*source);
}

size_t Atlas::TexturePixels() const {
  size_t pixels = 0;
  for (const Page& page : pages) pixels += kPageWidth * page.height;
  for (const auto& [key, place] : places) pixels += place.onPage ? 0 : place.pixels;
  return pixels;
}

void Atlas::Request(const BitmapSource& source, int halvings) {
  const Key key = KeyOf(source, halvings);
  if (!places.contains(key) && requested.insert(key).second) decoder.Add(source, halvings);
}

void Atlas::LoadNow(const BitmapSource& source) {
  const auto found = places.find(KeyOf(source, 0));
  if (found == places.end()) return Store(source, 0, Decode(source, 0));
  Place& place = found->second;
  if (std::exchange(place.version, source.version) == source.version) return;

  const Bitmap bitmap = Decode(source, 0);
  if (bitmap.width == place.columns && bitmap.pixels.size() == place.pixels)
    return Upload(place.texture, {0, 0}, bitmap);
  glDeleteTextures(1, &place.texture);
  Store(source, 0, bitmap);
}

void Atlas::Store(const BitmapSource& source, int halvings, const Bitmap& bitmap) {
  requested.erase(KeyOf(source, halvings));
  Place& place = places[KeyOf(source, halvings)];
  place = {.version = source.version, .pixels = bitmap.pixels.size(), .columns = bitmap.width};
  if (bitmap.Empty()) return;

  place.onPage = source.kind != BitmapSource::Kind::CHANGING && place.pixels <= kMostPixelsOnPage &&
                 bitmap.width <= kPageWidth / 2 && bitmap.height < kPageHeight;
  const auto [page, spot] = place.onPage ? TakeSpot(bitmap) : std::pair<const Page*, Skyline::Spot>();
  place.texture = page ? page->texture : NewTexture(bitmap.width, bitmap.height);
  Upload(place.texture, spot, bitmap);

  const float textureWidth = page ? kPageWidth : bitmap.width;
  const float textureHeight = page ? page->height : bitmap.height;
  place.u = (spot.x + 1) / textureWidth;
  place.v = (spot.y + 1) / textureHeight;
  place.width = source.width / (textureWidth * (1 << halvings));
  place.height = source.height / (textureHeight * (1 << halvings));
}

std::pair<const Atlas::Page*, Skyline::Spot> Atlas::TakeSpot(const Bitmap& bitmap) {
  const bool little = bitmap.pixels.size() <= kMostPixelsOfLittle;
  for (size_t i = 0;; ++i) {
    if (i == pages.size()) {
      const int height = little ? kLittlePageHeight : kPageHeight;
      Page& page = pages.emplace_back(Page{NewTexture(kPageWidth, height), height, Skyline(kPageWidth, height), little});
      const Bitmap white(2, 2, {255, 255, 255, 255});
      Upload(page.texture, *page.space.Take(white.width, white.height), white);
    }
    if (pages[i].forLittle != little) continue;
    if (const auto spot = pages[i].space.Take(bitmap.width, bitmap.height)) return {&pages[i], *spot};
  }
}

}  // namespace sirrel
