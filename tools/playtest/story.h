#pragma once

#include "engine/core/ref.h"

namespace sirrel {

class Button;

/// Whether a cutscene or a conversation has taken the controls from the player.
bool StoryHasControl();

/// A button with "Skip" in its name that a finger could press now, if there is one.
Ref<Button> SkipButton();

}  // namespace sirrel
