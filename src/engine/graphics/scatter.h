#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/strewing.h"
#include "engine/scene/tintable.h"

namespace sirrel {

/// Scenery strewn along a line, in a box, or else along the outline of its object or of the nearest ancestor with
/// one. It is only drawn: the pictures are no objects.
class Scatter : public Drawable, public Tintable, public Strewing {
 public:
  Scatter() { layer = SortLayer::SCENERY; }

  std::vector<Vec2> line;
  std::optional<Rect> box;
  /// On an outline, only from this x to that one.
  Vec2 span = {-kInfinity, kInfinity};
  /// Above 1 for a foreground, below 1 for a near plane behind the play.
  Vec2 scroll = {1, 1};
  int seed = 0;
  Color color;
  bool additive = false;
  SETTINGS(pictures, on, gap, scale, offset, tint, flip, sway, line, box, span, scroll, seed, color, additive)

  Color Tint() const override { return color; }
  void SetTint(Color newTint) override { color = newTint; }
  void Draw(DrawList& list) override;

 private:
  void Built() override;
  void Strew();

  std::optional<StrewnPictures> strewn;
};

}  // namespace sirrel
