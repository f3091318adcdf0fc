#pragma once

#include "engine/graphics/drawable.h"
#include "engine/ui/widget.h"

namespace sirrel {

/// Draws the widgets on and below its object in tree order, later ones in front. Canvases are ordered among
/// themselves by `order`; one below another is drawn on its own.
///
/// On the screen, world positions are those of the virtual screen, so its object normally stays at the origin.
class Canvas : public Drawable {
 public:
  /// The topmost widget that catches a finger.
  struct Hit {
    Ref<Widget> widget = nullptr;
    bool interactable = false;
  };

  Canvas() { layer = SortLayer::OVERLAY; }

  /// It is seen through the camera like any sprite. A scale of 0.013 gives its units their size on the screen.
  bool inWorld = false;
  SETTINGS(inWorld)

  static Hit HitAt(Vec2 screenPoint);
  /// Where on the screen a point of an object lies, be it on a canvas or in the world.
  static Vec2 ToScreen(const Object& object, Vec2 localPoint = {});

  void Draw(DrawList& list) override;
  bool OnScreen() const override { return !inWorld; }

 private:
  void Enabled() override;
  void Disabled() override;
  /// Calls `visit(widget, inherited)` back to front.
  template <class Visit>
  void VisitWidgets(Visit visit) const;

  static inline uint64_t built = 0;

  const uint64_t turn = built++;
};

}  // namespace sirrel
