/*
 * Works out the rectangle of a canvas object and keeps the object attached to the one around it.
 * `Follow` compares the anchor point with the one noted in `anchoredAt` and shifts the object by
 * the difference, which preserves movement from elsewhere. `Step` watches the screen's width and
 * the hugged texts and lets the boxes below a change follow; `Resize` does the same at once.
 */
#include "engine/ui/box.h"

#include "engine/core/run_state.h"
#include "engine/graphics/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"

namespace sirrel {
namespace {

RunState<float> followedWidth;
RunState<std::vector<Ref<Box>>> hugging;

std::optional<Rect> PictureArea(const Object& object) {
  const Ref<Image> image = object.Get<Image>();
  return image && image->picture ? std::optional(image->picture.Bounds()) : std::nullopt;
}

}  // namespace

REGISTER(Box)

void Box::Built() {
  if (hug) {
    const Ref<Box> own = hug->Get<Box>();
    // A text that took its size from a box around it, while that box took its size from the text,
    // would go round in a circle.
    if (own && (own->hug || own->stretch != Vec2{})) {
      hug = nullptr;
      throw Fault("a hugged text needs a box of a fixed size, or none");
    }
    hugging->emplace_back(this);
  }
  if (!anchor && stretch != Vec2{}) anchor = pivot;
  Follow();
}

Rect Box::Area() const {
  Vec2 whole = size;
  // In an outer width of 800, a stretch of 1 with a size of -40 gives 760.
  if (stretch != Vec2{}) whole += Outer().Size() * stretch;
  if (hug) whole += hug->PreferredSize();
  if (size == Vec2{} && stretch == Vec2{} && !hug) whole = PictureArea(*object).value_or(Rect{}).Size();
  whole = {std::max(whole.x, minSize.x), std::max(whole.y, minSize.y)};
  // A width of 100 runs from -50 to 50 with a pivot of 0.5, and from 0 to 100 with a pivot of 0.
  return {-whole * pivot, whole - whole * pivot};
}

std::optional<Rect> Box::AreaOf(const Object& object) {
  const Ref<Box> box = object.Get<Box>();
  return box ? box->Area() : PictureArea(object);
}

void Box::Resize(Vec2 newSize) {
  size = newSize;
  FollowBelow(*object);
}

Rect Box::Outer() const {
  for (Ref<Object> above = object->Parent(); above; above = above->Parent()) {
    if (const std::optional<Rect> area = AreaOf(*above)) return *area;
  }
  return {{}, Screen::Size()};
}

Vec2 Box::AnchorPoint() const {
  if (!anchor) return {};
  const Rect outer = Outer();
  return outer.min + outer.Size() * *anchor;
}

void Box::Follow() {
  const Vec2 before = std::exchange(anchoredAt, AnchorPoint());
  // If the anchor point goes from 400 to 500, an object that a tween has brought to 430 lands at
  // 530.
  object->SetLocalPosition(object->LocalPosition() + Vec3{anchoredAt - before, 0});
}

void Box::FollowBelow(Object& top) {
  for (const Ref<Box>& box : top.GetAllInChildren<Box>(Search::ALL)) box->Follow();
}

void Box::Step() {
  if (std::exchange(*followedWidth, Screen::Width()) != Screen::Width()) FollowBelow(Stage::Top());
  std::erase(*hugging, nullptr);
  for (const Ref<Box>& box : *hugging) {
    // A text that is gone counts as size zero, so its box shrinks and what hangs on it follows.
    const Vec2 now = box->hug ? box->hug->PreferredSize() : Vec2{};
    if (std::exchange(box->huggedSize, now) != now) FollowBelow(*box->object);
  }
}

}  // namespace sirrel
