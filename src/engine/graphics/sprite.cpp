/*
 * Draws a posed picture with its flips, sway, size and masking, and tells behaviours when a sprite
 * enters or leaves the view. Changes that affect the bounds go through setters that call
 * BoundsChanged. Sprites join the watched list when they are enabled with a behaviour present, and
 * NoticeVisibility goes through that list.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/wind.h"
#include "engine/scene/behaviour.h"

namespace sirrel {
namespace {

/// Only sprites with a behaviour to tell, so that scenery costs a tick nothing.
RunState<std::vector<Ref<Sprite>>> watchedSprites;

}  // namespace

REGISTER(Sprite)

void Sprite::Show(Picture newPicture) {
  // Showing the same picture again leaves the poses as they are.
  if (newPicture == Shown()) return;
  picture = PosedPicture(newPicture);
  BoundsChanged();
}

void Sprite::SetFlip(bool x, bool y) {
  flipX = x;
  flipY = y;
  BoundsChanged();
}

void Sprite::SetSize(Vec2 newSize) {
  size = newSize;
  BoundsChanged();
}

void Sprite::Draw(DrawList& list) {
  const Paint paint{.color = color * materialColor, .additive = additive, .flat = shader == Shader::FLAT};
  if (paint.color.a <= 0) return;
  if (mask != MaskInteraction::NONE) {
    // The mask is written anew for each masked sprite, just before it is drawn, with the masks
    // that touch its bounds.
    SpriteMask::WriteThoseOver(Bounds(), list);
    list.SetMasking(mask == MaskInteraction::INSIDE ? Masking::INSIDE : Masking::OUTSIDE);
  }
  // Read from the right: the flips come first, then the wind's lean, then the object's placement.
  const Affine place = object->Placement() * Swayed(sway, Position().x) * Mirror();
  if (size) {
    list.AddPicture(Shown(), Area(), place, paint);
  } else {
    picture.Draw(list, place, paint);
  }
  list.SetMasking(Masking::NONE);
}

void Sprite::NoticeVisibility() {
  std::erase_if(*watchedSprites, [](const Ref<Sprite>& sprite) { return !sprite; });
  const Ref<Camera> camera = Camera::Shown();
  if (!camera) return;
  const Rect view = camera->View();
  // Goes by index, since a behaviour that is told may enable another sprite and so lengthen the
  // list.
  for (size_t i = 0; i < watchedSprites->size(); ++i) {
    Sprite& sprite = *(*watchedSprites)[i];
    if (!sprite.IsRunning()) continue;
    // Bounds are generous, with room for poses and sway, so the box at rest must be in view as
    // well.
    const bool visible = sprite.Bounds().Overlaps(view) && sprite.RestBounds().Overlaps(view);
    // Starts as not visible, so a sprite that begins outside the view is told nothing until it
    // enters.
    if (visible == std::exchange(sprite.noticed, visible)) continue;
    TellBehaviours(*sprite.object, visible ? &Behaviour::BecameVisible : &Behaviour::BecameInvisible);
  }
}

Rect Sprite::MeasureBounds() const {
  const Rect area = size ? Area() : picture.Reach();
  // The lean as an arc: 2 degrees on a picture reaching 300 above its origin is about 10.5.
  const float lean = Radians(std::abs(sway)) * std::max(-area.min.y, area.max.y);
  return (object->Placement() * Mirror()).Bounds(area.Grown(lean));
}

void Sprite::Enabled() {
  Drawable::Enabled();
  // The flag keeps a sprite from being listed twice when it is enabled again.
  if (watched || !Get<Behaviour>()) return;
  watched = true;
  watchedSprites->emplace_back(this);
}

// The origin keeps its share of the way across the picture.
Rect Sprite::Area() const {
  const Rect own = Shown().Bounds();
  if (!size || !Shown()) return own;
  // A picture from -50 to 150 given a width of 400 is stretched by 2, to -100 to 300.
  const Vec2 stretch = {size->x / own.Width(), size->y / own.Height()};
  return {own.min * stretch, own.max * stretch};
}

}  // namespace sirrel
