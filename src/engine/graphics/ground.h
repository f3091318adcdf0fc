#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/drawable.h"
#include "engine/scene/tintable.h"

namespace sirrel {

/// Draws its object's `Outline` in a material. Nothing is worked out until it first comes into view.
class Ground : public Drawable, public Tintable {
 public:
  Ground();
  ~Ground() override;

  /// The name of a file of content/grounds.
  std::string material;
  /// Overrides the material's.
  std::optional<float> rough;
  Color color;
  SETTINGS(material, rough, color)

  Color Tint() const override { return color; }
  void SetTint(Color tint) override { color = tint; }
  void Draw(DrawList& list) override;

 private:
  struct Look;

  void Built() override;
  Rect MeasureBounds() const override;

  Rect extent;
  std::unique_ptr<Look> look;
  bool usable = false;
};

}  // namespace sirrel
