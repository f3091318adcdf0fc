#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/posed_picture.h"
#include "engine/scene/tintable.h"

namespace sirrel {

/// FLAT draws a sprite's shape in its colour alone.
NAMED_ENUM(Shader, NORMAL, FLAT)
/// Where a sprite shows, as to the `SpriteMask`s of the scene.
NAMED_ENUM(MaskInteraction, NONE, INSIDE, OUTSIDE)

/// A picture or a jointed figure in the world. It tells its object's behaviours when it enters or leaves the view.
class Sprite : public Drawable, public Tintable {
 public:
  Color color;
  /// Multiplies `color`. This is the one that colour and fade tweens change.
  Color materialColor;
  Shader shader = Shader::NORMAL;
  MaskInteraction mask = MaskInteraction::NONE;
  bool additive = false;
  /// How many degrees the wind leans it.
  float sway = 0;

  Picture Shown() const { return picture.Source(); }
  /// A new figure starts at rest.
  void Show(Picture newPicture);
  /// The poses of its pieces.
  PosedPicture& Pieces() { return picture; }
  const PosedPicture& Pieces() const { return picture; }

  void SetFlip(bool x, bool y = false);
  /// In its own units. A picture given another size is repeated where it tiles, else stretched between its slices.
  Vec2 Size() const { return size.value_or(Shown().Bounds().Size()); }
  void SetSize(Vec2 newSize);

  /// From the picture's units to the object's: the flips.
  Affine Mirror() const { return {{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}, {}}; }
  /// The upright box round the picture at rest, in the world.
  Rect RestBounds() const { return (object->Placement() * Mirror()).Bounds(Area()); }

  Color Tint() const override { return materialColor; }
  void SetTint(Color tint) override { materialColor = tint; }
  void Draw(DrawList& list) override;

  /// A phase of the tick: tells behaviours of the sprites that have entered or left the view.
  static void NoticeVisibility();

 protected:
  Rect MeasureBounds() const override;
  void Enabled() override;

 private:
  Rect Area() const;

  PosedPicture picture;
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
  bool watched = false;
  bool noticed = false;

 public:
  SETTINGS(picture, size, flipX, flipY, color, materialColor, shader, mask, additive, sway)
};

}  // namespace sirrel
