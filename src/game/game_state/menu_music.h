#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Carries its object, and so the menu's music, through the loading scene. It ends when any other scene opens.
class Audio_LevelsToLoading : public Behaviour {
  void Woken() override;
  void End();
};

}  // namespace sirrel
