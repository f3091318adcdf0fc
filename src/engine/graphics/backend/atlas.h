#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/backend/decoder.h"
#include "engine/graphics/backend/page_space.h"

namespace sirrel {

/// Keeps what is in sight and near it on one page of texture, so that it all shares draw calls and takes the same
/// memory in every level. What was drawn longest ago makes room; what still finds none gets a texture of its own.
/// A picture drawn small is stored at that size, which is cheaper to draw than mipmaps.
class Atlas {
 public:
  /// Where a patch lies in a texture: the whole source would start at `u` and `v`, and be so wide and high.
  struct Place {
    unsigned texture = 0;  ///< 0 for a source that could not be loaded.
    float u = 0, v = 0, width = 0, height = 0;
    bool onPage = false;
  };

  Atlas() = default;
  ~Atlas() { Clear(); }

  /// Loads what the next picture needs. Unless `exact`, another size of a small picture does until its own is decoded.
  void Provide(std::span<const Quad> quads, bool exact);
  /// Keeps or starts to decode what these quads would need, and lets go of the rest as room is wanted.
  void Expect(std::span<const Quad> quads);
  /// The patch or, failing that, another size of it; else null.
  const Place* Find(Patch patch) const;
  /// Empties the page.
  void Forget();
  /// Of the patches that are loaded.
  size_t Texels() const { return texels; }

 private:
  struct Entry {
    Place place;
    PageSpace::Spot spot;
    uint32_t version = 0;
    uint64_t usedAt = 0;
  };
  using Entries = std::unordered_map<uint64_t, Entry>;

  /// Marks the quads' patches as used now, and gives those that are missing, with those of one source together.
  std::vector<Patch> Use(std::span<const Quad> quads);
  bool Outgrows(std::span<const Patch> missing) const;
  void Request(std::vector<Patch> patches);
  void StoreDecoded();
  /// What is not in sight yet is left out if the page is full of what is near.
  void Store(const Patch& patch, const Bitmap& bitmap, bool inSight);
  /// May drop whatever was last used before `keptFrom`.
  std::optional<PageSpace::Spot> MakeRoom(const Bitmap& bitmap, uint64_t keptFrom);
  Entries::iterator Drop(Entries::iterator entry);
  void OpenPage(int height);
  void Clear();

  unsigned page = 0;
  PageSpace space;
  Entries entries;
  std::unordered_set<uint64_t> requested;
  size_t texels = 0;
  /// Times are counted in pictures.
  uint64_t now = 0;
  uint64_t expectedAt = 0;
  Decoder decoder;
};

/// The page is white at this texture coordinate, so that plain colour can join a batch of pictures.
inline constexpr float kWhiteOnPage = 0;

}  // namespace sirrel
