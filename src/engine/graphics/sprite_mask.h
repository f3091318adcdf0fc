#pragma once

#include "engine/graphics/posed_picture.h"
#include "engine/scene/component.h"

namespace sirrel {

class Sprite;

/// An unseen shape inside or outside of which sprites show, if they ask for that with their `mask`.
class SpriteMask : public Component {
 public:
  Picture picture;
  SETTINGS(picture)

  void Show(Picture newPicture);
  /// Takes the shape that `sprite` has from moment to moment, pose and flips included, but keeps its own place.
  void ShowShapeOf(const Ref<Sprite>& sprite);

  /// Makes the list's mask of those that reach into `area`.
  static void WriteThoseOver(const Rect& area, DrawList& list);

 private:
  void Enabled() override;
  void Disabled() override;

  Ref<Sprite> model;
};

}  // namespace sirrel
