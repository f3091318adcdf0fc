#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/picture.h"
#include "engine/scene/tintable.h"

namespace sirrel {

/// A far plane that follows the camera, repeated along the axes where its picture tiles. The farther it is, the
/// less a zoom changes it.
class Backdrop : public Drawable, public Tintable {
 public:
  Backdrop() { layer = SortLayer::FAR; }

  Picture picture;
  /// 0 is fixed on the screen and 1 in the world. It lies at its object's place when the camera is there.
  Vec2 scroll;
  /// Makes it a sky, which is scaled to cover the view.
  bool fit = false;
  /// Flat colours that continue it to the edge of the view.
  std::optional<Color> below, above;
  /// Units a second that it moves to the right.
  float drift = 0;
  Color color;
  bool additive = false;
  SETTINGS(picture, scroll, fit, below, above, drift, color, additive)

  Color Tint() const override { return color; }
  void SetTint(Color tint) override { color = tint; }
  void Draw(DrawList& list) override;

 private:
  Affine Place(const Rect& view) const;
};

}  // namespace sirrel
