#pragma once

#include "engine/core/math.h"

namespace sirrel {

inline constexpr int kOpeningScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kLevelCount = 6;

constexpr int SceneOfLevel(int level) { return level + 2; }
constexpr int LevelOfScene(int scene) { return scene - 2; }
constexpr bool IsLevelScene(int scene) { return scene >= SceneOfLevel(1) && scene <= SceneOfLevel(kLevelCount); }

/// Leaves the files as a torch at `place` would have. It is for pictures: the bot never uses it.
void SaveRestartAt(int scene, Vec2 place);

}  // namespace sirrel
