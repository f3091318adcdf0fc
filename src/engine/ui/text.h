#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/scene/tintable.h"
#include "engine/ui/widget.h"

namespace sirrel {

/// Words in their object's area. Without a `Box` they are not wrapped, and are aligned about the origin.
class Text : public Widget, public Tintable {
 public:
  NESTED_ENUM(Align, LEFT, CENTRE, RIGHT)
  NESTED_ENUM(VerticalAlign, BOTTOM, MIDDLE, TOP)

  /// UTF-8.
  std::string text;
  /// If set, it is shown in place of `text` while no touch screen is in use.
  std::string textForKeys;
  float size = 36;
  bool bold = false;
  Color color;
  Align align = Align::CENTRE;
  VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
  float lineSpacing = 1;
  bool wrap = true;
  /// If above 0, the size to which it may shrink so as to fit its box.
  float shrinkTo = 0;
  /// These two fade with `color`.
  Color shadow = kClear;
  Color outline = kClear;
  SETTINGS(text, textForKeys, size, bold, color, align, verticalAlign, lineSpacing, wrap, shrinkTo, shadow, outline)

  /// The words as they are set now, wrapped and shrunk.
  const TextLayout& Layout() const;
  Vec2 PreferredSize() const { return Layout().size; }
  /// Where the layout's upper left corner lies, in the object's units.
  Vec2 Corner() const;

  Color Tint() const override { return color; }
  void SetTint(Color tint) override { color = tint; }

  void Draw(DrawList& list, const Affine& place, float alpha) override;

 private:
  /// All that a layout follows from.
  struct Order {
    std::string words;
    Vec2 room;
    float size = 0;
    float shrinkTo = 0;
    float lineSpacing = 0;
    Align align = Align::CENTRE;
    bool bold = false;
    bool wrap = false;

    bool operator==(const Order&) const = default;
  };

  static TextLayout LayOut(const Order& order);

  mutable Order laidOut;
  mutable TextLayout layout;
};

}  // namespace sirrel
