#include "game/game_state/menu_music.h"

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

bool InMenuOrLoadingScene() {
  return Contains(Scenes::ActiveName(), "Levels") || Contains(Scenes::ActiveName(), "Loader");
}

}  // namespace

REGISTER(Audio_LevelsToLoading)

void Audio_LevelsToLoading::Woken() {
  if (FindComponents<Audio_LevelsToLoading>().size() > 1 || !InMenuOrLoadingScene()) return End();
  object->KeepAcrossScenes();
  Subscribe(Scenes::Opened, [this] {
    if (!InMenuOrLoadingScene()) End();
  });
}

void Audio_LevelsToLoading::End() {
  object->SetActive(false);  // Or a second copy of the music would be heard for a tick.
  object->Destroy();
}

}  // namespace sirrel
