/*
 * Opens a scene, plays the requested touches in order and saves one or more pictures of it as a
 * single sheet. Touches advance the game through the driver and finish before the first picture.
 * Each picture borrows the shown camera and puts it back, so its framing does not carry over into
 * the time between frames.
 */
#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

constexpr float kSecondsBetweenFrames = 0.1f;
constexpr float kDragSeconds = 0.5f;

/// Where an object is on the screen now, or the point that `what` spells out.
Vec2 ScreenPointOf(const std::string& what) {
  // A name is tried first; text is read as coordinates only when no object matches and it has a
  // comma, so "3,4" is parsed as "[3,4]".
  const Ref<Object> object = FindNearest(what, Camera::Shown()->Position().XY());
  if (!object && !Contains(what, ",")) throw Fault("there is no active object '" + what + "' to touch");
  return object ? Canvas::ToScreen(*object) : ReadAs<Vec2>(Node::Parse("[" + what + "]", "--tap"));
}

void Touch(Driver& driver, const Options::Touch& touch) {
  const Vec2 from = ScreenPointOf(touch.what);
  InputFeed::Press(0, from);
  if (!touch.onto.empty()) {
    driver.Tick();
    // A moving target is followed to the end, as a finger would.
    const int steps = Time::TicksIn(kDragSeconds);
    for (int step = 1; step <= steps; ++step) {
      // The start stays fixed while the target is looked up anew; the last step has weight 1 and
      // lands on it.
      InputFeed::Move(0, Lerp(from, ScreenPointOf(touch.onto), static_cast<float>(step) / static_cast<float>(steps)));
      driver.Tick();
    }
  }
  driver.Pass(driver.options.hold);
  InputFeed::Lift(0);
  driver.Pass(0.9f);
}

Bitmap Look(Driver& driver, std::optional<Vec2> point, float zoom) {
  const Ref<Camera> camera = Camera::Shown();
  const Vec3 home = camera->Position();
  const float size = camera->size;
  if (point) camera->object->SetPosition({*point, home.z});
  // A zoom of 2 halves the camera's size for this picture.
  camera->size = size / zoom;
  Bitmap picture = driver.Picture();
  camera->object->SetPosition(home);
  camera->size = size;
  return picture;
}

void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &sheet.At(left, top + y));
}

}  // namespace

void Shot(Driver& driver) {
  const Options& options = driver.options;
  const int scene = driver.SubjectScene();
  const bool restarts = options.at && IsLevelScene(scene);
  if (restarts) SaveRestartAt(scene, *options.at);
  OpenScene(scene);
  driver.Pass(options.after);
  for (const Options::Touch& touch : options.touches) Touch(driver, touch);

  // Five frames give 3 columns and 2 rows, with the sixth cell left black; frame 4 lands in column
  // 1, row 1.
  const int columns = static_cast<int>(std::ceil(std::sqrt(options.frames)));
  const int rows = (options.frames + columns - 1) / columns;
  Bitmap sheet;
  for (int frame = 0; frame < options.frames; ++frame) {
    if (frame > 0) driver.Pass(options.every.value_or(kSecondsBetweenFrames));
    // After a restart, `at` has already gone into the save, so only `look` may move the camera.
    const Bitmap picture = Look(driver, options.look || restarts ? options.look : options.at, options.zoom);
    if (frame == 0) sheet = Bitmap(columns * picture.width, rows * picture.height, {0, 0, 0, 255});
    Paste(sheet, picture, frame % columns * picture.width, frame / columns * picture.height);
  }
  Driver::Save(sheet, options.out);
}

}  // namespace sirrel
