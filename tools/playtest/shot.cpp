#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

constexpr float kSecondsBetweenFrames = 0.1f;

void Tap(Driver& driver, const std::string& what) {
  const Ref<Object> object = FindObject(what);
  if (!object && !Contains(what, ",")) throw Fault("there is no active object '" + what + "' to tap");
  InputFeed::Press(0, object ? Canvas::ToScreen(*object) : ReadAs<Vec2>(Node::Parse("[" + what + "]", "--tap")));
  driver.Pass(driver.options.hold);
  InputFeed::Lift(0);
  driver.Pass(0.9f);
}

Bitmap Look(Driver& driver, std::optional<Vec2> point) {
  if (!point) return driver.Picture();
  const Ref<Object> camera = Camera::Shown()->object;
  const Vec3 home = camera->Position();
  camera->SetPosition({*point, home.z});
  Bitmap picture = driver.Picture();
  camera->SetPosition(home);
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
  for (const std::string& what : options.taps) Tap(driver, what);

  const int columns = static_cast<int>(std::ceil(std::sqrt(options.frames)));
  const int rows = (options.frames + columns - 1) / columns;
  Bitmap sheet;
  for (int frame = 0; frame < options.frames; ++frame) {
    if (frame > 0) driver.Pass(options.every.value_or(kSecondsBetweenFrames));
    const Bitmap picture = Look(driver, options.look || restarts ? options.look : options.at);
    if (frame == 0) sheet = Bitmap(columns * picture.width, rows * picture.height, {0, 0, 0, 255});
    Paste(sheet, picture, frame % columns * picture.width, frame / columns * picture.height);
  }
  Driver::Save(sheet, options.out);
}

}  // namespace sirrel
