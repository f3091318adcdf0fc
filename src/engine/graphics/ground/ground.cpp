#include "engine/graphics/ground.h"

#include "engine/core/content_files.h"
#include "engine/graphics/ground/fill.h"
#include "engine/graphics/ground/material.h"
#include "engine/graphics/ground/strips.h"
#include "engine/scene/outline.h"

namespace sirrel {
namespace {

/// No strip or trim reaches further from the outline.
constexpr float kTrimReach = 6;

/// The fill ends a little short of walls and undersides, so that the soft edges of their strips are what shows.
std::vector<Edge> InsetEdges(std::span<const Edge> edges) {
  constexpr float kInset = 0.08f;
  std::vector<Edge> inset(edges.begin(), edges.end());
  for (Edge& edge : inset) Inset(edge, kInset);
  return inset;
}

GroundMaterial ReadMaterial(const std::string& name) {
  if (!ContentExists("grounds/" + name + ".yaml")) throw Fault("unknown ground material '" + name + "'");
  return ReadAs<GroundMaterial>(Node::Load("grounds/" + name));
}

}  // namespace

/// Everything that is drawn, in the object's own units.
struct Ground::Look {
  Look(const GroundMaterial& material, std::span<const Edge> edges, Vec2 tileCorner)
      : deep(material.deep), fill(InsetEdges(edges), material.fill, material.fadeDepth, tileCorner) {
    // Later strips cover the ends of earlier ones.
    for (const Edge& edge : edges) {
      if (edge.facing == Facing::UNDER) sides.AddStrip(edge, material.under);
    }
    for (const Edge& edge : edges) {
      if (edge.IsWall()) sides.AddStrip(edge, material.wall);
      if (edge.facing != Facing::TOP) continue;
      tops.AddStrip(edge, material.top);
      tops.AddCaps(edge, material.cap);
    }
    for (const GroundMaterial::Trim& trim : material.trim) (trim.behind ? behind : inFront).AlongEdges(trim, edges);
  }

  Color deep;
  GroundFill fill;
  GroundStrips sides, tops;
  StrewnPictures behind{0}, inFront{1 << 16};
};

REGISTER(Ground)

Ground::Ground() { layer = SortLayer::GROUND; }
Ground::~Ground() = default;

void Ground::Built() {
  const Ref<Outline> outline = Get<Outline>();
  if (!outline) throw Fault("its object has no outline");
  ReadMaterial(material);
  extent = Rect::Empty();
  for (const Outline::Point& point : outline->points) extent = extent.Including(point.at);
  usable = !outline->points.empty();
}

Rect Ground::MeasureBounds() const {
  return usable ? object->Placement().Bounds(extent.Grown(kTrimReach)) : Rect::Empty();
}

void Ground::Draw(DrawList& list) {
  const Affine place = object->Placement();
  if (!look) {
    const GroundMaterial made = ReadMaterial(material);
    std::vector<Edge> edges = SplitIntoEdges(Get<Outline>()->Polygon());
    for (Edge& edge : edges) Roughen(edge, rough.value_or(made.rough));
    // Tiles start from the world's origin, so that the fills of neighbouring grounds match.
    look = std::make_unique<Look>(made, edges, -place.origin);
  }
  const Rect view = place.Inverse().Bounds(list.View()), limit = extent.Grown(1);
  const Rect seen = {{std::max(view.min.x, limit.min.x), std::max(view.min.y, limit.min.y)},
                     {std::min(view.max.x, limit.max.x), std::min(view.max.y, limit.max.y)}};
  const Paint paint{.color = color, .wash = look->deep};
  look->behind.Draw(list, place, paint);
  look->fill.Draw(list, seen, place, paint);
  look->sides.Draw(list, view, place, paint);
  look->inFront.Draw(list, place, paint);
  look->tops.Draw(list, view, place, paint);
}

}  // namespace sirrel
