#include "game/game_state/scene_flow/start_up.h"

#include "engine/core/build_kind.h"
#include "engine/core/log.h"

namespace sirrel {
namespace {

#ifdef __ANDROID__
constexpr bool kOnAndroid = true;
#else
constexpr bool kOnAndroid = false;
#endif

template <class Keeper>
void Disarm(const Ref<Keeper>& keeper) {
  if (keeper) keeper->deleteData = false;
}

}  // namespace

REGISTER(Helper_Test)
REGISTER(Helper_PPAndroidDisabler)
REGISTER(Settings_Application)
REGISTER(Helper_ReleaseBuildChecker)

void Helper_ReleaseBuildChecker::Woken() {
  // Silent in every build. Faults are still kept for whoever takes them, so that no test or play-test misses one.
  SetLogEnabled(false);
  if (kOnAndroid && disablePP && ppStack) ppStack->SetActive(false);
  if (IsDevelopmentBuild()) return;

  if (canvas) canvas->SetActive(true);
  if (debugSpawnMeWherever) debugSpawnMeWherever->SetActive(false);
  if (helperTest) helperTest->SetEnabled(false);
  Disarm(cpSystem);
  Disarm(playerData);
  Disarm(startudstData);
  Disarm(dataGameProgress);
}

}  // namespace sirrel
