/*
 * Places a picture relative to the view and draws it over as many tiles as the view needs. Draw
 * takes the view back into the picture's own coordinates, widens the area there along the wrapping
 * axes, and puts the flat colours beneath the picture.
 */
#include "engine/graphics/backdrop.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/timing/time.h"

namespace sirrel {

REGISTER(Backdrop)

void Backdrop::Draw(DrawList& list) {
  if (!picture) return;
  const Affine place = Place(list.Frame());
  const Rect seen = place.Inverse().Bounds(list.View());
  const Rect& own = picture->bounds;
  // The last tile edge at or before `at`, so the pattern stays in step: with tiles of 10 from -5,
  // a view that begins at 12 gets 5.
  const auto tileBefore = [](float at, float start, float length) {
    return start + std::floor((at - start) / length) * length;
  };
  Rect area = own;
  if (picture->wrapsX) area = {{tileBefore(seen.min.x, own.min.x, own.Width()), area.min.y}, {seen.max.x, area.max.y}};
  if (picture->wrapsY) area = {{area.min.x, tileBefore(seen.min.y, own.min.y, own.Height())}, {area.max.x, seen.max.y}};

  // The flat colours reach a little under the picture, so that no line can open between them.
  const float lap = 2 * picture->rect.Height() / picture->height;
  if (below) list.AddRect({seen.min, {seen.max.x, picture->rect.min.y + lap}}, place, {.color = *below * color});
  if (above) list.AddRect({{seen.min.x, picture->rect.max.y - lap}, seen.max}, place, {.color = *above * color});
  list.AddPicture(picture, area, place, {.color = color, .additive = additive});
}

Affine Backdrop::Place(const Rect& view) const {
  if (fit) {
    const Rect& own = picture->bounds;
    const float scale = std::max(view.Width() / own.Width(), view.Height() / own.Height());
    return Affine::Of(view.Centre() - own.Centre() * scale, 0, {scale, scale});
  }
  // At scroll 0 the scale follows the view's height, which keeps the size on screen constant; at 1
  // it ignores zoom. A view of twice the usual height gives 1.5 at scroll 0.5.
  const float zoom = Lerp(view.Height() / (2 * Camera::kUsualSize), 1.0f, Clamp01(scroll.x));
  // At scroll 1 the view's centre cancels out and the object's own position remains; at 0 only the
  // drift moves it.
  const Vec2 offset = (Position().XY() - view.Centre()) * scroll + Vec2{static_cast<float>(drift * Time::Now()), 0};
  return Affine::Of(view.Centre() + offset * zoom, 0, object->WorldScale().XY() * zoom);
}

}  // namespace sirrel
