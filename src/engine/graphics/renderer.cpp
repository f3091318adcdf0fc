/*
 * Makes a picture in stages: a drawing fills the list, quads hidden behind occluders are removed,
 * the rest are cut into tiles, the atlas provides those tiles and the painter paints them. Windows
 * and captures share these stages in Paint; captures go to a target of their own and ask for exact
 * pictures. The list and the quad vectors are kept between pictures and refilled by each. Now and
 * then, a window's picture is followed by a wider look that paints nothing but tells the atlas
 * what to expect.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/graphics/backend/occlusion.h"
#include "engine/graphics/backend/painter.h"
#include "engine/graphics/backend/target.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/scene_picture.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"

namespace sirrel {
namespace {

/// Every few pictures, whatever lies within this share of the picture's height beyond its edges is loaded ahead.
constexpr float kMarginLoaded = 0.22f;
constexpr int kPicturesBetweenLooks = 10;

Renderer* current = nullptr;

/// Left to itself, the allocator keeps all that the last scene, a film or a capture has freed.
void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

struct Renderer::Parts {
  Painter painter;
  Atlas atlas;
  DrawList list;
  std::vector<Quad> visible;
  std::vector<Quad> tiled;
  int scene = -1;
  int picturesToLook = 0;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) { current = this; }

Renderer::~Renderer() {
  // A renderer made later has already taken this place and must keep it.
  if (current == this) current = nullptr;
}

Renderer* Renderer::Current() { return current; }

void Renderer::Draw(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Screen::Fit({static_cast<float>(width), static_cast<float>(height)});
  DrawFramed(width, height, false);
}

Bitmap Renderer::Capture(int width, int height) {
  ReturnFreeMemory();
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
  // Comes after painting, because the look refills the same list and tiles. The count starts at 0,
  // so the first window picture is followed by a look, and then every tenth. Captures neither look
  // nor count.
  if (!exact && --parts->picturesToLook <= 0) LookAround(innerWidth, innerHeight);
}

void Renderer::Paint(int width, int height, const Drawing& drawing, bool exact) {
  DrawList& list = parts->list;
  list.Begin(width, height);
  drawing(list);
  // The quads are sifted before they are cut, so that no tiles are asked for that nobody would
  // see.
  RemoveHidden(list.Quads(), list.Occluders(), list.Screen(), parts->visible);
  CutIntoTiles(parts->visible, list.Screen(), parts->tiled);
  // A reload of the same scene keeps its pictures.
  if (std::exchange(parts->scene, Scenes::ActiveIndex()) != Scenes::ActiveIndex()) {
    // Must come before Provide, or the tiles just provided for the new scene would be forgotten
    // too. The exchange has already stored the new index, so this happens once for each change.
    parts->atlas.Forget();
    ReturnFreeMemory();
  }
  parts->atlas.Provide(parts->tiled, exact);
  statistics = parts->painter.Paint(parts->tiled, parts->atlas, width, height);
}

void Renderer::LookAround(int width, int height) {
  parts->picturesToLook = kPicturesBetweenLooks;
  DrawList& list = parts->list;
  // At a height of 1080 pixels the margin is about 238 pixels.
  list.Begin(width, height, height * kMarginLoaded);
  DrawScene(list);
  // Takes the list's quads without removing hidden ones, so that pictures now covered are expected
  // as well.
  CutIntoTiles(list.Quads(), list.Screen(), parts->tiled);
  parts->atlas.Expect(parts->tiled);
}

}  // namespace sirrel
