#pragma once

#include "engine/scene/behaviour.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

/// A button of the menu that announces its press.
class Button_Brick : public Behaviour, public ITouchable {
 public:
  OPERATIONS(OnTouched)

  static inline Event<> BrickPressed;

  void OnTouched() override { BrickPressed.Raise(); }
};

/// The play button: starts the selected level afresh, keeping only its stardust. It acts once.
class Button_LoadLevel : public Button_Brick {
 public:
  void OnTouched() override;

 private:
  Routine _WaitToLoad(int level);

  bool alreadyPressed = false;
};

/// While it is enabled, a tap anywhere leads to the menu.
class Button_TapToPlay : public Behaviour {
  void FrameStep() override;
};

/// The way into the playground. Outside a development build it hides, with its children.
class Button_ToTemp : public Behaviour, public ITouchable {
 public:
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Enabled() override;
};

}  // namespace sirrel
