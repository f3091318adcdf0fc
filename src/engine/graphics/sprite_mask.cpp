/*
 * Keeps a list of the enabled masks and draws those that touch a given area into the mask, for the
 * sprite about to be drawn.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/core/run_state.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace sirrel {
namespace {

RunState<std::vector<SpriteMask*>> masks;

}  // namespace

REGISTER(SpriteMask)

void SpriteMask::Show(Picture newPicture) {
  picture = newPicture;
  // A model left in place would be preferred to the new picture.
  model = nullptr;
}

void SpriteMask::ShowShapeOf(const Ref<Sprite>& sprite) {
  // Kept as well, so that the mask still has a shape, at rest and unflipped, if the model goes
  // away.
  picture = sprite->Shown();
  model = sprite;
}

void SpriteMask::WriteThoseOver(const Rect& area, DrawList& list) {
  list.SetMasking(Masking::WRITE);
  // Something is always written, since only that wipes the mask of the sprite before.
  list.AddRect(Rect::Around(list.View().min, Vec2{0.1f, 0.1f} / list.PixelsPerUnit()), {}, {});
  for (const SpriteMask* mask : *masks) {
    // The model's poses are taken afresh at each writing, so the mask follows its animation.
    const PosedPicture shape = mask->model ? mask->model->Pieces() : PosedPicture(mask->picture);
    const Affine place = mask->object->Placement() * (mask->model ? mask->model->Mirror() : Affine{});
    if (place.Bounds(shape.Reach()).Overlaps(area)) shape.Draw(list, place, {});
  }
}

void SpriteMask::Enabled() { masks->push_back(this); }
void SpriteMask::Disabled() { std::erase(*masks, this); }

}  // namespace sirrel
