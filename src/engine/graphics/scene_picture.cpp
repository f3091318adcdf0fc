/*
 * Fills a draw list from back to front: background, then the drawables of the world, then those
 * fixed to the screen. Each drawable draws under its own guard.
 */
#include "engine/graphics/scene_picture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/color_grade.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/screen.h"

namespace sirrel {
namespace {

void DrawEach(DrawList& list, std::span<Drawable* const> drawables, bool onScreen) {
  for (Drawable* each : drawables) {
    if (each->OnScreen() == onScreen) each->Guarded([&] { each->Draw(list); });
  }
}

void BeginWorld(DrawList& list, const Rect& view, Color background) {
  list.SetView(view);
  list.SetGrade(ColorGrade::Combined());
  // Full alpha makes the background cover whatever was there before.
  list.AddRect(view, {}, {.color = background.WithAlpha(1)});
}

}  // namespace

void DrawWorld(DrawList& list, const Rect& view, Color background) {
  BeginWorld(list, view, background);
  DrawEach(list, Drawable::InView(view), false);
  // Whatever the caller adds next is not graded.
  list.SetGrade({});
}

void DrawScene(DrawList& list) {
  const Ref<Camera> camera = Camera::Shown();
  // Without a camera the view is the screen itself, over black, and the world's drawables are left
  // out.
  const Rect screen = {{}, Screen::Size()}, view = camera ? camera->View() : screen;
  BeginWorld(list, view, camera ? camera->background : kBlack);
  const std::vector<Drawable*> drawables = Drawable::InView(list.View());
  if (camera) DrawEach(list, drawables, false);
  list.SetView(screen);
  DrawEach(list, drawables, true);
}

}  // namespace sirrel
