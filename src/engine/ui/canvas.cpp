/*
 * Draws the widgets below a canvas and finds the one under a finger, both through the same walk of
 * the object tree. The walk starts with what the ancestors hand down, lets an object's widgets
 * alter it, visits those widgets and then descends with a copy, so siblings do not affect each
 * other. Drawing paints in that order, and hit testing lets later catches replace earlier ones, so
 * the frontmost wins. Enabled canvases register themselves in a shared list, which hit testing
 * sorts before use.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/core/run_state.h"
#include "engine/graphics/camera.h"

namespace sirrel {
namespace {

RunState<std::vector<Ref<Canvas>>> canvases;

void HandDown(const Object& object, Inherited& inherited) {
  for (const Ref<Widget>& widget : object.GetAll<Widget>()) {
    if (widget->IsRunning()) widget->HandDown(inherited);
  }
}

// Recurses to the root first, so the outermost ancestor acts first. The object's own widgets are
// left out, because VisitFrom applies them.
Inherited FromAbove(const Object& object) {
  const Ref<Object> parent = object.Parent();
  if (!parent) return {};
  Inherited inherited = FromAbove(*parent);
  HandDown(*parent, inherited);
  return inherited;
}

template <class Visit>
void VisitFrom(const Object& object, Inherited inherited, Visit& visit) {
  // A placement squashed to nothing has no inverse, which HitAt needs, so the whole branch is
  // skipped.
  if (object.Placement().Determinant() == 0) return;
  HandDown(object, inherited);
  for (const Ref<Widget>& widget : object.GetAll<Widget>()) {
    if (widget->IsRunning()) visit(*widget, inherited);
  }
  for (const Ref<Object>& child : object.Children()) {
    // A child with its own canvas is left to that canvas, or its widgets would be visited twice.
    if (child->IsActiveSelf() && !child->Get<Canvas>()) VisitFrom(*child, inherited, visit);
  }
}

}  // namespace

REGISTER(Canvas)

void Canvas::Enabled() {
  Drawable::Enabled();
  canvases->emplace_back(this);
}

void Canvas::Disabled() {
  Drawable::Disabled();
  std::erase(*canvases, Ref<Canvas>(this));
}

template <class Visit>
void Canvas::VisitWidgets(Visit visit) const {
  VisitFrom(*object, FromAbove(*object), visit);
}

void Canvas::Draw(DrawList& list) {
  VisitWidgets([&list](Widget& widget, const Inherited& inherited) {
    // The nudge applies only here. HitAt uses the plain placement, so the touch area stays put
    // while the picture moves.
    if (inherited.alpha > 0) widget.Draw(list, inherited.nudge * widget.object->Placement(), inherited.alpha);
  });
}

Canvas::Hit Canvas::HitAt(Vec2 screenPoint) {
  // Ascending order puts the frontmost canvas last: world before screen, then by layer, order and
  // falling z. The turn differs for each canvas, so ties come out the same every time.
  std::ranges::sort(*canvases, {}, [](const Ref<Canvas>& each) {
    return std::tuple(each->OnScreen(), each->layer, each->order, -each->Position().z, each->turn);
  });
  const Ref<Camera> camera = Camera::Shown();
  Hit hit;
  for (const Ref<Canvas>& canvas : *canvases) {
    if (canvas->inWorld && !camera) continue;
    const Vec2 point = canvas->inWorld ? camera->ScreenToWorld(screenPoint) : screenPoint;
    canvas->VisitWidgets([&](Widget& widget, const Inherited& inherited) {
      if (!inherited.blocksTouches || !widget.Catches(widget.object->Placement().Inverse().Point(point))) return;
      // A blocking picture does not hide the button or field of its own object.
      const bool sameObject = hit.widget && hit.widget->object == widget.object;
      if (!sameObject || widget.HearsFingers()) hit = {widget, inherited.interactable};
    });
  }
  return hit;
}

Vec2 Canvas::ToScreen(const Object& object, Vec2 localPoint) {
  const Vec2 point = object.Placement().Point(localPoint);
  const Ref<Canvas> canvas = object.GetInParents<Canvas>();
  return canvas && canvas->OnScreen() ? point : Camera::Shown()->WorldToScreen(point);
}

}  // namespace sirrel
