/*
 * Turns failed writes into a notice: both failure events lead to NoteFailure, which marks the
 * warning as owed and starts a routine that waits until the scene can be seen.
 */
#include "game/game_state/hud/save_warning.h"

#include "engine/storage/preferences.h"
#include "game/game_state/hud/notification.h"
#include "game/game_state/save_file.h"
#include "game/game_state/scene_flow/loader.h"

namespace sirrel {
namespace {

constexpr float kReadingSeconds = 1.2f;

}  // namespace

REGISTER(UI_SaveWarning)

void UI_SaveWarning::Show() { UI_Notification::ShowNotification("could not save"); }

void UI_SaveWarning::Enabled() {
  Listen(SaveFile::WriteFailed, &UI_SaveWarning::NoteFailure);
  Listen(Preferences::FlushFailed, &UI_SaveWarning::NoteFailure);
  // A warning whose reading time was cut off by the end of the last scene is still owed here.
  if (owed) NoteFailure();
}

void UI_SaveWarning::NoteFailure() {
  owed = true;
  // Failures that come while the routine runs share its notice.
  if (!warning.IsRunning()) warning = StartRoutine(_Warn());
}

Routine UI_SaveWarning::_Warn() {
  // Whoever has saved may go on to end the scene in this very tick.
  do {
    co_await NextFrame();
  } while (Loader::HidesScene());
  Show();
  co_await Seconds(kReadingSeconds);
  owed = false;
}

}  // namespace sirrel
