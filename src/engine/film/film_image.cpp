/*
 * Draws the frame that is due over the widget's area, centred and without distortion.
 */
#include "engine/film/film_image.h"

#include "engine/film/film_player.h"
#include "engine/graphics/draw_list.h"

namespace sirrel {

REGISTER(FilmImage)

void FilmImage::Draw(DrawList& list, const Affine& place, float alpha) {
  if (!player || !player->IsPrepared() || color.a * alpha <= 0) return;
  const BitmapSource& frame = player->Frame();
  const Vec2 size{static_cast<float>(frame.width), static_cast<float>(frame.height)};
  // The larger ratio covers both sides: a 320 by 180 film in a 400 by 300 area is scaled by 5/3 to
  // about 533 by 300.
  const float scale = std::max(Area().Width() / size.x, Area().Height() / size.y);
  list.AddBitmap(frame, Rect::Around(Area().Centre(), size * scale), place,
                 {.color = color.WithAlpha(color.a * alpha)});
}

}  // namespace sirrel
