#pragma once

#include "engine/scene/tintable.h"
#include "engine/ui/widget.h"

namespace sirrel {

class FilmPlayer;

/// Shows a film on the canvas, large enough to cover its object's area. Without a prepared player it shows nothing.
class FilmImage : public Widget, public Tintable {
 public:
  Color color;
  SETTINGS(color)

  Ref<FilmPlayer> player;

  Color Tint() const override { return color; }
  void SetTint(Color tint) override { color = tint; }
  void Draw(DrawList& list, const Affine& place, float alpha) override;
};

}  // namespace sirrel
