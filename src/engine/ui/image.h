#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/tintable.h"
#include "engine/ui/widget.h"

namespace sirrel {

struct Paint;

/// A picture, or plain colour, over its object's area. A sliced picture keeps its borders, and a tiled one repeats.
class Image : public Widget, public Tintable {
 public:
  /// How a picture of another shape than the area is laid on it. `COVER` is not cropped: it is for backgrounds.
  NESTED_ENUM(Fit, STRETCH, CONTAIN, COVER)
  /// The way in which `fillAmount` grows; `CLOCKWISE` begins at the top.
  NESTED_ENUM(Fill, RIGHTWARDS, UPWARDS, CLOCKWISE)

  Picture picture;
  Color color;
  Fit fit = Fit::STRETCH;
  Fill fill = Fill::RIGHTWARDS;
  /// The share that is shown, from 0 to 1.
  float fillAmount = 1;
  bool additive = false;
  /// Keeps fingers from whatever lies behind it, even while transparent: for panels and veils.
  bool blocksTouches = false;
  SETTINGS(picture, color, fit, fill, fillAmount, additive, blocksTouches)

  Color Tint() const override { return color; }
  void SetTint(Color tint) override { color = tint; }

  void Draw(DrawList& list, const Affine& place, float alpha) override;
  bool Catches(Vec2 localPoint) const override { return blocksTouches && Area().Contains(localPoint); }

 private:
  Rect FittedArea() const;
  void DrawBar(DrawList& list, const Rect& area, const Affine& place, const Paint& paint) const;
  void DrawSector(DrawList& list, const Rect& area, const Affine& place, const Paint& paint) const;
};

}  // namespace sirrel
