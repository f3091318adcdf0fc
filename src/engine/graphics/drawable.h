#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace sirrel {

class DrawList;

/// The planes of the stage, back to front.
NAMED_ENUM(SortLayer, SKY, FAR, BACK, SCENERY, PROPS, GROUND, ACTORS, EFFECTS, FRONT, OVERLAY)

/// A component that is drawn while it runs: by `layer`, then by `order`, then from far to near, then in file order.
/// Drawing only observes; it must change nothing that the game can see. A subclass that overrides `Enabled`,
/// `Disabled` or `Moved` calls the one here too.
class Drawable : public Component {
 public:
  SortLayer layer = SortLayer::PROPS;
  int order = 0;
  SETTINGS(layer, order)

  /// The part of the world outside of which it draws nothing.
  const Rect& Bounds() const;

  virtual void Draw(DrawList& list) = 0;
  /// Whether it is drawn on the virtual screen, over the whole world. Its bounds must then be `kEverywhere`.
  virtual bool OnScreen() const { return false; }

  /// The running ones that reach into `view`, back to front.
  static std::vector<Drawable*> InView(const Rect& view);

 protected:
  static constexpr Rect kEverywhere{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};

  /// Asked again only after its object has moved or `BoundsChanged` was called. By default it is always drawn.
  virtual Rect MeasureBounds() const { return kEverywhere; }
  void BoundsChanged();

  void Enabled() override;
  void Disabled() override;
  void Moved() override { BoundsChanged(); }

 private:
  using Shelf = std::vector<Drawable*>;

  void Shelve(Shelf* newShelf);

  static inline uint64_t created = 0;

  const uint64_t serial = created++;
  Shelf* shelf = nullptr;
  size_t placeOnShelf = 0;
  mutable Rect bounds;
  mutable bool boundsStale = true;
  bool restless = false;
};

}  // namespace sirrel
