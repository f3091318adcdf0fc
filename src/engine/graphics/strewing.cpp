/*
 * Strews pictures along edges, a line or a box, and draws those in view. The strewing methods
 * choose places and hand each to Add, which draws the remaining random values and appends an item.
 * Each line or box makes its own Random from its position and a seed that then moves on, so the
 * order of calls shapes the result.
 */
#include "engine/graphics/strewing.h"

#include "engine/graphics/wind.h"

namespace sirrel {
namespace {

constexpr float kSmallestGap = 0.1f;
/// Nothing is rooted this near to the end of a line, where it would hang over the corner.
constexpr float kEndMargin = 0.35f;
/// On a slope a picture is rooted deeper, or one side of its foot would stand in the air.
constexpr float kSinkOnSlopes = 0.6f;

float Within(Vec2 range, Random& random) { return random.Between(range.x, range.y); }
// The floor keeps the loop in AlongLine moving even if the range reaches down to 0.
float Gap(const Strewing& strewing, Random& random) { return std::max(Within(strewing.gap, random), kSmallestGap); }

Color Tint(const std::vector<Color>& tints, Random& random) {
  if (tints.empty()) return kWhite;
  const Color from = random.Pick(tints), to = random.Pick(tints);
  return Lerp(from, to, random.Between(0, 1));
}

}  // namespace

void StrewnPictures::AlongEdges(const Strewing& strewing, std::span<const Edge> edges) {
  for (const Edge& edge : edges) {
    if (edge.facing == (strewing.on == StrewnOn::TOP ? Facing::TOP : Facing::UNDER)) {
      AlongLine(strewing, edge.points, edge.Outwards());
    }
  }
}

void StrewnPictures::AlongLine(const Strewing& strewing, std::span<const Vec2> line, Vec2 outwards) {
  if (line.empty()) return;
  Random random(SeedAt(line.front()) + (uint64_t(seed++) << 32));
  if (line.size() == 1) return Add(strewing, line.front(), random);
  float ahead = kEndMargin + Gap(strewing, random) * random.Between(0, 0.7f);
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const float length = Distance(line[i], line[i + 1]);
    // With a length of 3, a picture at 2 and a gap of 4, ahead ends at 6, and the 3 left over
    // count from the start of the next segment. A segment of no length is not entered, so nothing
    // is divided by 0.
    for (; ahead < length; ahead += Gap(strewing, random)) {
      const Vec2 at = Lerp(line[i], line[i + 1], ahead / length);
      if (Distance(at, line.back()) <= kEndMargin) continue;
      // For outwards of length 1, a level line sinks nothing, while a slope of 45 degrees gives
      // 0.71 and sinks the picture by 0.42.
      const float sunk = kSinkOnSlopes * std::abs(Dot(line[i + 1] - line[i], outwards)) / length;
      Add(strewing, at + outwards * (Within(strewing.offset, random) - sunk), random);
    }
    ahead -= length;
  }
}

// One picture somewhere in each square of a grid spreads them unevenly, but without clumps or bare patches.
void StrewnPictures::InBox(const Strewing& strewing, const Rect& box) {
  Random random(SeedAt(box.min) + (uint64_t(seed++) << 32));
  // Gaps of 2 to 5 average 3.5, so a box 10 wide gets 2 columns of 5. A box smaller than a gap
  // still gets one.
  const float gap = std::max((strewing.gap.x + strewing.gap.y) / 2, kSmallestGap);
  const int columns = std::max(1, static_cast<int>(box.Width() / gap)),
            rows = std::max(1, static_cast<int>(box.Height() / gap));
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 share = {(column + random.Between(0, 1)) / columns, (row + random.Between(0, 1)) / rows};
      Add(strewing, box.min + share * box.Size(), random);
    }
  }
}

void StrewnPictures::KeepBetween(float left, float right) {
  std::erase_if(items, [&](const Item& item) { return item.at.x < left || item.at.x > right; });
}

void StrewnPictures::Draw(DrawList& list, const Affine& place, const Paint& paint, Vec2 scroll) const {
  const Rect seen = place.Inverse().Bounds(list.View());
  Paint tinted = paint;
  for (const Item& item : items) {
    // At a scroll of 0.5, an item 10 from the centre of the view shows 5 from it, and reaches its
    // own place as the centre does.
    const Vec2 at = seen.Centre() + (item.at - seen.Centre()) * scroll;
    if (!seen.Grown(item.reach).Contains(at)) continue;
    tinted.color = paint.color * item.tint;
    const Affine own = Affine::Of(at) * Swayed(item.sway, item.at.x) * Affine::Of({}, 0, item.scale);
    list.AddPicture(item.picture, place * own, tinted);
  }
}

void StrewnPictures::Add(const Strewing& strewing, Vec2 at, Random& random) {
  if (strewing.pictures.empty()) return;
  Picture picture = random.Pick(strewing.pictures);
  if (!items.empty() && picture == items.back().picture) picture = random.Pick(strewing.pictures);
  const float scale = Within(strewing.scale, random);
  const bool mirrored = strewing.flip && random.Below(0, 2) == 1;
  const Rect own = picture.Bounds();
  // The farthest side from the root, widened by the lean: 2 units at 10 degrees of sway and scale
  // 1 reach 2.35.
  const float reach = std::max({-own.min.x, -own.min.y, own.max.x, own.max.y}) * (1 + Radians(strewing.sway)) * scale;
  items.push_back({picture, at, {mirrored ? -scale : scale, scale}, Tint(strewing.tint, random), strewing.sway, reach});
}

}  // namespace sirrel
