#pragma once

#include <optional>

#include "engine/ui/text.h"

namespace sirrel {

/// The rectangle of a canvas object, and its hold on the one around it: that of the nearest ancestor that has one, or
/// else the screen. Shares run from 0 (left, bottom) to 1 (right, top).
class Box : public Component {
 public:
  /// With none of `size`, `stretch` and `hug`, it is as large as its `Image`'s picture.
  Vec2 size;
  /// The point of the box that lies on the object's origin.
  Vec2 pivot{0.5f, 0.5f};
  /// The point of the outer rectangle from which the object's `at` is measured. When that point moves, the object is
  /// shifted by as much, so tweens and behaviours stay free to move it. If it stretches, the default is the pivot.
  std::optional<Vec2> anchor;
  /// The share of the outer rectangle's size that is added to `size`, which may then be negative for a margin.
  Vec2 stretch;
  /// A text whose present size is added to `size`: how a bubble fits its words.
  Ref<Text> hug;
  Vec2 minSize;
  SETTINGS(size, pivot, anchor, stretch, hug, minSize)

  /// In the object's own units.
  Rect Area() const;
  /// Nothing if the object has neither a box nor a picture.
  static std::optional<Rect> AreaOf(const Object& object);
  /// Changes `size`, and moves what is anchored below it.
  void Resize(Vec2 newSize);

  /// The tick's phase that follows the screen's shape and the hugged texts.
  static void Step();

 private:
  void Built() override;
  void Reparented() override { anchoredAt = AnchorPoint(); }
  Rect Outer() const;
  Vec2 AnchorPoint() const;
  void Follow();
  static void FollowBelow(Object& top);

  Vec2 anchoredAt;
  Vec2 huggedSize;
};

}  // namespace sirrel
