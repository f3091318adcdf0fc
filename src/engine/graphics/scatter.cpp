/*
 * Strews its pictures when it is first drawn and keeps the result, so later changes to the line,
 * box or seed move nothing, while colour and scroll are read at each drawing. A box goes before a
 * line, and a line before an outline.
 */
#include "engine/graphics/scatter.h"

#include "engine/scene/outline.h"

namespace sirrel {

REGISTER(Scatter)

void Scatter::Built() {
  if (pictures.empty()) throw Fault("it has no pictures");
  if (line.empty() && !box && !GetInParents<Outline>()) throw Fault("it needs a line, a box or an outline");
}

void Scatter::Draw(DrawList& list) {
  if (!strewn) Strew();
  strewn->Draw(list, object->Placement(), {.color = color, .additive = additive}, scroll);
}

void Scatter::Strew() {
  // Counting the pictures in keeps two scatters on one outline from putting theirs on the same spots.
  uint32_t ownSeed = seed;
  // Multiplying by 31 makes the order of the pictures count, not just which they are.
  for (const Picture picture : pictures) ownSeed = ownSeed * 31 + SeedAt(picture.Bounds().max);
  strewn.emplace(ownSeed);
  if (box) return strewn->InBox(*this, *box);
  const Ref<Outline> outline = GetInParents<Outline>();
  if (!line.empty() || !outline) return strewn->AlongLine(*this, line);

  std::vector<Vec2> polygon = outline->Polygon();
  if (outline->object != object) {
    // An ancestor's polygon is in that object's units, so it goes through the world into this
    // object's own. The span is therefore measured in own units too.
    const Affine toOwn = object->Placement().Inverse() * outline->object->Placement();
    for (Vec2& point : polygon) point = toOwn.Point(point);
  }
  strewn->AlongEdges(*this, SplitIntoEdges(polygon));
  strewn->KeepBetween(span.x, span.y);
}

}  // namespace sirrel
