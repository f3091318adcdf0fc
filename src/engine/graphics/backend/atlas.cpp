/*
 * Keeps decoded pictures in textures, most of them packed into one shared page. Provide makes sure
 * that everything about to be drawn has a place, decoding at once what has none and leaving
 * sharper or smaller versions to the decoder. Expect announces what may be needed soon, and
 * finished work is stored a little at a time by later calls of Provide. Every entry notes the pass
 * in which it was last used, and room is made by dropping those unused for longest. Pictures that
 * change, or find no room while in sight, get a texture of their own.
 */
#include "engine/graphics/backend/atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace sirrel {
namespace {

/// A page takes its memory however empty it is, and a while to make. The first does for the opening film, the second
/// for any level, and the third for the widest windows.
constexpr std::array kPageHeights = {272, 2992, 4080};
/// Packing leaves gaps, and what is near needs room too.
constexpr float kMostOfPageInSight = 0.8f;
/// How much that is not needed yet is stored for each picture drawn.
constexpr size_t kTexelsStoredAhead = 250'000;

using Kind = BitmapSource::Kind;

// Linear minification without mipmaps suits the single level allocated here. The new texture is
// left bound.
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

void Upload(GLuint texture, const PageSpace::Spot& spot, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

size_t TexelsOf(const PageSpace::Spot& spot) { return static_cast<size_t>(spot.width) * spot.height; }

// Joins only neighbours, so the patches of one source must lie side by side for it to be visited
// once.
void ForEachSource(std::span<const Patch> patches, const auto& visit) {
  for (auto first = patches.begin(); first != patches.end();) {
    const auto end =
        std::find_if(first, patches.end(), [&](const Patch& each) { return each.source != first->source; });
    visit(std::span(first, end));
    first = end;
  }
}

}  // namespace

void Atlas::Provide(std::span<const Quad> quads, bool exact) {
  // A new pass begins: entries whose `usedAt` equals this count are in sight and may not be
  // evicted.
  ++now;
  std::vector<Patch> missing = Use(quads);
  for (const int height : kPageHeights) {
    // The page only ever grows. Growing empties the atlas, so the quads have to be looked up again
    // before the next height is judged.
    if (height <= space.Height() || !Outgrows(missing)) continue;
    Clear();
    space = PageSpace(height);
    missing = Use(quads);
  }
  // The texture is made once the height is settled, so heights that are passed over cost no
  // allocation.
  if (!page && space.Height() > 0) OpenPage(space.Height());

  // A stored picture can wait if it is already there at some resolution, unless `exact` is asked
  // for. The partition is stable to keep the sorted order on which the grouping by source relies.
  const auto later = std::stable_partition(missing.begin(), missing.end(), [&](const Patch& patch) {
    return exact || patch.source->kind != Kind::STORED || !Find(patch);
  });
  ForEachSource({missing.begin(), later}, [&](std::span<const Patch> patches) {
    const std::vector<Bitmap> bitmaps = Decode(patches);
    for (size_t i = 0; i < patches.size(); ++i) Store(patches[i], bitmaps[i], true);
  });
  Request({later, missing.end()});
  StoreDecoded();
}

void Atlas::Expect(std::span<const Quad> quads) {
  // Pictures stored ahead may from now on evict only what was last used before this pass.
  expectedAt = now;
  Request(Use(quads));
  for (auto each = entries.begin(); each != entries.end();) {
    // Unused textures of their own go at once, while entries on the page stay until their room is
    // wanted.
    each = each->second.usedAt < now && each->second.place.texture && !each->second.place.onPage ? Drop(each) : ++each;
  }
}

// Tries the wanted resolution first, then moves outwards with the sharper one first: from 2
// halvings it tries 1, 3, 0 and 4, as far as kMostHalvings allows. A patch with any but the
// default tile is matched exactly. The pointer is good only until that entry is dropped.
const Atlas::Place* Atlas::Find(Patch patch) const {
  const int wanted = patch.halvings, furthest = patch.tile == Quad::Tile() ? Quad::kMostHalvings : 0;
  for (int off = 0; off <= furthest; ++off) {
    for (const int tried : {std::max(wanted - off, 0), wanted + off}) {
      patch.halvings = tried;
      if (const auto found = entries.find(patch.Key()); found != entries.end()) return &found->second.place;
    }
  }
  return nullptr;
}

void Atlas::Forget() {
  while (!entries.empty()) Drop(entries.begin());
}

std::vector<Patch> Atlas::Use(std::span<const Quad> quads) {
  std::vector<Patch> missing;
  Patch previous;
  for (const Quad& quad : quads) {
    const Patch patch = Patch::Of(quad);
    // Runs of quads with the same patch are passed over cheaply here; repeats further apart are
    // removed after the sort.
    if (!patch.source || std::exchange(previous, patch) == patch) continue;
    const auto found = entries.find(patch.Key());
    if (found != entries.end()) found->second.usedAt = now;
    // An outdated entry counts as missing too, but is marked as used, so it keeps its place until
    // Store replaces it.
    if (found == entries.end() || found->second.version != patch.source->version) missing.push_back(patch);
  }
  std::sort(missing.begin(), missing.end(), [](const Patch& a, const Patch& b) { return a.Key() < b.Key(); });
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

// Weighs what is in sight, both missing and stored, against the usable share of the page. A page
// 272 high is outgrown by more than about 217 full rows. Changing pictures do not count while
// missing, as they never go on the page.
bool Atlas::Outgrows(std::span<const Patch> missing) const {
  if (missing.empty()) return false;
  size_t inSight = 0;
  for (const Patch& patch : missing) {
    if (patch.source->kind != Kind::CHANGING) inSight += patch.Texels().width * patch.Texels().height;
  }
  for (const auto& [key, entry] : entries) {
    if (entry.usedAt == now && entry.version == 0) inSight += TexelsOf(entry.spot);
  }
  return inSight > kMostOfPageInSight * PageSpace::kWidth * space.Height();
}

void Atlas::Request(std::vector<Patch> patches) {
  std::erase_if(patches, [&](const Patch& patch) {
    // The insertion doubles as the test for a request under way, so a patch is not decoded twice
    // at the same time. StoreDecoded takes the key out again.
    return patch.source->kind != Kind::STORED || !requested.insert(patch.Key()).second;
  });
  ForEachSource(patches, [&](std::span<const Patch> ofOne) { decoder.Add({ofOne.begin(), ofOne.end()}); });
}

void Atlas::StoreDecoded() {
  // The limit is checked before each picture, so the last may exceed it: of several with 200,000
  // texels, two are stored in one call.
  for (size_t stored = 0; stored < kTexelsStoredAhead;) {
    const std::optional<Decoder::Decoded> decoded = decoder.TakeFinished();
    if (!decoded) return;
    requested.erase(decoded->patch.Key());
    // Provide may have decoded the patch itself in the meantime.
    if (entries.contains(decoded->patch.Key())) continue;
    Store(decoded->patch, decoded->bitmap, false);
    stored += decoded->bitmap.pixels.size();
  }
}

void Atlas::Store(const Patch& patch, const Bitmap& bitmap, bool inSight) {
  const BitmapSource& source = *patch.source;
  if (const auto old = entries.find(patch.Key()); old != entries.end()) {
    Entry& entry = old->second;
    // New content of the same size goes into the same spot, so the entry's place stays as it was.
    // Any other size gives up the old room before looking for new.
    if (entry.spot.width == bitmap.width && entry.spot.height == bitmap.height && !bitmap.Empty()) {
      entry.version = source.version;
      return Upload(entry.place.texture, entry.spot, bitmap);
    }
    Drop(old);
  }

  Entry entry{.place = {}, .spot = {0, 0, bitmap.width, bitmap.height}, .version = source.version, .usedAt = now};
  // An empty bitmap gets an entry without a texture, so that it is not reported missing again and
  // again.
  if (!bitmap.Empty()) {
    const auto spot = source.kind == Kind::CHANGING ? std::nullopt : MakeRoom(bitmap, inSight ? now : expectedAt);
    // What was only stored ahead is let go when the page is full; it counts as missing the next
    // time it is used.
    if (!spot && !inSight) return;
    entry.spot = spot.value_or(entry.spot);
    const float width = spot ? PageSpace::kWidth : bitmap.width, height = spot ? space.Height() : bitmap.height;
    // The origin is that of the whole picture, even for a tile: a spot at x 100 whose texels begin
    // at 64 gives (100 + 1 - 64) / width, and it can be negative. The extent also spans the whole
    // picture, halved as often as the patch: 512 pixels at one halving span 256 texels.
    entry.place = {.texture = spot ? page : NewTexture(bitmap.width, bitmap.height),
                   .u = (entry.spot.x + 1 - patch.Texels().left) / width,
                   .v = (entry.spot.y + 1 - patch.Texels().top) / height,
                   .width = source.width / (width * (1 << patch.halvings)),
                   .height = source.height / (height * (1 << patch.halvings)),
                   .onPage = spot.has_value()};
    Upload(entry.place.texture, entry.spot, bitmap);
  }
  texels += TexelsOf(entry.spot);
  entries[patch.Key()] = entry;
}

// Gives nothing if the bitmap does not fit even after every page entry last used before `keptFrom`
// is gone.
std::optional<PageSpace::Spot> Atlas::MakeRoom(const Bitmap& bitmap, uint64_t keptFrom) {
  std::optional<PageSpace::Spot> spot = space.Take(bitmap.width, bitmap.height);
  if (spot) return spot;
  std::vector<std::pair<uint64_t, uint64_t>> oldestFirst;
  for (const auto& [key, entry] : entries) {
    if (entry.place.onPage && entry.usedAt < keptFrom) oldestFirst.emplace_back(entry.usedAt, key);
  }
  std::sort(oldestFirst.begin(), oldestFirst.end());
  for (auto next = oldestFirst.begin(); !spot && next != oldestFirst.end();) {
    // Drops at least as many texels as the bitmap has before trying again. The freed spots need
    // not adjoin, so one round may not be enough.
    const size_t before = texels;
    while (next != oldestFirst.end() && before - texels < bitmap.pixels.size()) Drop(entries.find(next++->second));
    spot = space.Take(bitmap.width, bitmap.height);
  }
  return spot;
}

Atlas::Entries::iterator Atlas::Drop(Entries::iterator entry) {
  const Entry& dropped = entry->second;
  // An entry without a texture also takes the second branch, where OpenGL ignores the name 0.
  dropped.place.onPage ? space.GiveBack(dropped.spot) : glDeleteTextures(1, &dropped.place.texture);
  texels -= TexelsOf(dropped.spot);
  // Returns the entry that follows, so callers can drop while they iterate.
  return entries.erase(entry);
}

void Atlas::OpenPage(int height) {
  page = NewTexture(PageSpace::kWidth, height);
  const Bitmap white(2, 2, {255, 255, 255, 255});
  // The white square belongs to no entry, so eviction never reaches it.
  Upload(page, *space.Take(white.width, white.height), white);
}

void Atlas::Clear() {
  Forget();
  glDeleteTextures(1, &page);
  // A page of 0 tells Provide to open another.
  page = 0;
}

}  // namespace sirrel
