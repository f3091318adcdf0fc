/*
 * Keeps a list of the enabled cameras, picks the main or the shown one from it, and converts
 * points between world, viewport and screen. The conversions all go through View, so they follow
 * the screen's present aspect.
 */
#include "engine/graphics/camera.h"

#include "engine/core/run_state.h"
#include "engine/graphics/screen.h"

namespace sirrel {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
constexpr float kSmallestSize = 0.01f;

RunState<std::vector<Camera*>> cameras;

}  // namespace

REGISTER(Camera)

Ref<Camera> Camera::Main() {
  const auto found = std::ranges::find_if(*cameras, [](const Camera* camera) { return camera->HasTag(kMainTag); });
  return found == cameras->end() ? nullptr : *found;
}

Ref<Camera> Camera::Shown() {
  // At equal priority an untagged camera ranks above the main one, as true is greater than false;
  // a higher priority beats both.
  const auto rank = [](const Camera* camera) { return std::pair(camera->priority, !camera->HasTag(kMainTag)); };
  Camera* shown = nullptr;
  for (Camera* camera : *cameras) {
    // With `>=`, the camera enabled last wins among equal ranks.
    if (!shown || rank(camera) >= rank(shown)) shown = camera;
  }
  return shown;
}

Rect Camera::View() const { return View(Screen::Aspect()); }

Rect Camera::View(float aspect) const {
  // A size of 7 at an aspect of 2 shows 28 by 14 units. The lower limit keeps a size of zero or
  // less from giving an empty view, by which WorldToViewport would divide.
  return Rect::Around(Position().XY(), Vec2{aspect, 1} * (2 * std::max(size, kSmallestSize)));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return {(point.x - view.min.x) / view.Width(), (point.y - view.min.y) / view.Height()};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const { return View().min + point * View().Size(); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToViewport(point) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  return ViewportToWorld({point.x / Screen::Width(), point.y / Screen::kHeight});
}

void Camera::Enabled() { cameras->push_back(this); }
void Camera::Disabled() { std::erase(*cameras, this); }

}  // namespace sirrel
