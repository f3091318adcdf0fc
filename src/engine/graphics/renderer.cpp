#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/graphics/backend/occlusion.h"
#include "engine/graphics/backend/painter.h"
#include "engine/graphics/backend/target.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/scene_picture.h"
#include "engine/graphics/screen.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace sirrel {
namespace {

Renderer* current = nullptr;

void WantPicturesIn(const Node& node) {
  if (node.IsScalar()) Picture::Named(node.text);
  for (const Node& item : node.items) WantPicturesIn(item);
}

/// What may be spawned later is loaded with the scene, so that its first appearance does not hold up a picture.
void WantPicturesOf(const Blueprint& blueprint) {
  for (const Node& settings : blueprint.components) WantPicturesIn(settings);
  for (const Blueprint& child : blueprint.children) WantPicturesOf(child);
}

}  // namespace

struct Renderer::Parts {
  Painter painter;
  Atlas atlas;
  DrawList list;
  std::vector<Quad> visible;
  int scene = -1;
  Listener ear;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {
  current = this;
  parts->ear.Subscribe(Template::Mentioned,
                       [](const std::shared_ptr<const Blueprint>& mentioned) { WantPicturesOf(*mentioned); });
}

Renderer::~Renderer() {
  if (current == this) current = nullptr;
}

Renderer* Renderer::Current() { return current; }

void Renderer::Draw(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Screen::Fit({static_cast<float>(width), static_cast<float>(height)});
  DrawFramed(width, height, false);
}

Bitmap Renderer::Capture(int width, int height) {
  const Target target(width, height);
  if (!target.Usable()) return {};
  DrawFramed(width, height, true);
  return target.Read();
}

Bitmap Renderer::Capture(int width, int height, const Drawing& drawing) {
  const Target target(width, height);
  if (!target.Usable()) return {};
  FrameViewport(width, height, width, height);
  Paint(width, height, drawing, true);
  return target.Read();
}

void Renderer::DrawFramed(int width, int height, bool exact) {
  const Rect area = Screen::Within({static_cast<float>(width), static_cast<float>(height)});
  const int innerWidth = static_cast<int>(std::round(area.Width())),
            innerHeight = static_cast<int>(std::round(area.Height()));
  FrameViewport(width, height, innerWidth, innerHeight);
  Paint(innerWidth, innerHeight, DrawScene, exact);
}

void Renderer::Paint(int width, int height, const Drawing& drawing, bool exact) {
  DrawList& list = parts->list;
  list.Begin(width, height);
  drawing(list);
  RemoveHidden(list.Quads(), list.Occluders(), list.Screen(), parts->visible);
  FollowScene();
  parts->atlas.Provide(parts->visible, exact);
  statistics = parts->painter.Paint(parts->visible, parts->atlas, width, height);
}

// A reload of the same scene keeps every picture; another scene keeps only those that it asked for as it was built.
void Renderer::FollowScene() {
  const std::vector<const BitmapSource*> wanted = TakeWantedPictures();
  if (std::exchange(parts->scene, Scenes::ActiveIndex()) != Scenes::ActiveIndex()) return parts->atlas.KeepOnly(wanted);
  for (const BitmapSource* picture : wanted) parts->atlas.Prepare(*picture);
}

}  // namespace sirrel
