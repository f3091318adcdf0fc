#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sirrel {

/// A closed shape in its object's plane, from which both the picture and the collider of ground are made.
class Outline : public Component {
 public:
  /// `[x, y]`, or `[x, y, corner]` for one that stays sharp in a smooth outline.
  struct Point {
    Vec2 at;
    bool corner = false;
  };

  std::vector<Point> points;
  /// Curves through the points. A curve never swings beyond them, and level or upright stretches stay straight.
  bool smooth = false;
  SETTINGS(points, smooth)

  /// The finished shape, in the order given; the last point joins the first.
  std::vector<Vec2> Polygon() const;

 private:
  void Built() override;
};

void ReadSetting(Setting setting, Outline::Point& point);

}  // namespace sirrel
