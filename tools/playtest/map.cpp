/*
 * Draws a scene, or a given part of it, into one picture with a labelled grid and its colliders
 * outlined. Map opens the scene, ticks it once, settles the area and the size in pixels, and
 * passes Capture a callback that draws the world first and the marks over it.
 */
#include "engine/graphics/debug_drawing.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scene_picture.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/outline.h"
#include "engine/scene/stage.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace sirrel {
namespace {

constexpr float kMostPixelsPerUnit = 40;
constexpr float kLongestSide = 8000;
constexpr float kGridStep = 10;
constexpr Color kBackground{0.1f, 0.12f, 0.25f};
constexpr Color kSolid{0.3f, 1, 0.3f};
constexpr Color kOneWay{1, 1, 1};
constexpr Color kTrigger{1, 0.8f, 0.2f, 0.6f};
constexpr Color kGrid{1, 1, 1, 0.2f};

// Joins the outlines' points in world space and adds a margin of 6. A scene with no outlines gets
// a fixed area around the origin.
Rect SceneArea() {
  Rect area = Rect::Empty();
  for (const Ref<Outline>& outline : FindComponents<Outline>()) {
    for (const Vec2 point : outline->Polygon()) area = area.Including(outline->object->Placement().Point(point));
  }
  return area == Rect::Empty() ? Rect::Around({}, {40, 24}) : area.Grown(6);
}

void MarkGrid(DrawList& list, const Rect& area) {
  // Rounds up to a multiple of the step, so an edge at -23 starts the lines at -20, inside the
  // area.
  const auto first = [](float edge) { return std::ceil(edge / kGridStep) * kGridStep; };
  for (float x = first(area.min.x); x < area.max.x; x += kGridStep) {
    MarkLine(list, {x, area.min.y}, {x, area.max.y}, kGrid);
    MarkLabel(list, {x, area.min.y}, std::to_string(std::lround(x)), kWhite);
  }
  for (float y = first(area.min.y); y < area.max.y; y += kGridStep) {
    MarkLine(list, {area.min.x, y}, {area.max.x, y}, kGrid);
    MarkLabel(list, {area.min.x + 1, y}, std::to_string(std::lround(y)), kWhite);
  }
}

void MarkColliders(DrawList& list) {
  for (const Ref<Collider>& collider : Physics::AllColliders()) {
    // The trigger test comes first, so a one-way trigger has the trigger's colour.
    const Color color = collider->IsTrigger() ? kTrigger : collider->oneWay ? kOneWay : kSolid;
    MarkOutline(list, collider->WorldShape().Border(), color, !collider.As<EdgeCollider>());
  }
}

}  // namespace

void Map(Driver& driver) {
  OpenScene(driver.SubjectScene());
  driver.Tick();
  const Rect area = driver.options.area.value_or(SceneArea());
  // One scale serves both axes, which keeps the proportions. An area of 100 by 50 could have 80
  // pixels per unit but is held to 40, giving 4000 by 2000; one 400 wide gets 20 and fills the
  // 8000.
  const Vec2 pixels = area.Size() * std::min(kMostPixelsPerUnit, kLongestSide / std::max(area.Size().x, area.Size().y));
  const auto draw = [&](DrawList& list) {
    DrawWorld(list, area, kBackground);
    list.SetView(area);
    MarkGrid(list, area);
    MarkColliders(list);
  };
  Driver::Save(driver.Drawing().Capture(static_cast<int>(pixels.x), static_cast<int>(pixels.y), draw),
               driver.options.out);
}

}  // namespace sirrel
