#pragma once

#include "game/characters/input/input_controller.h"
#include "game/extras/tutorial/hint_panel.h"

namespace sirrel {

class Image;

/// The arrows above the joystick finger: its children are the right, left, up and down arrow, in that order.
class Input_HorizontalController : public Behaviour {
 public:
  Color activeColor = kWhite;
  Color inactiveColor = kWhite.WithAlpha(0.2f);
  /// While this hint's zone is active the side arrows make way for it.
  Ref<Tutorial_FromActivator> runningTutorial;
  SETTINGS(activeColor, inactiveColor, runningTutorial)

 private:
  void Woken() override;
  void Enabled() override;
  void FrameStep() override;

  void CheckName(const PlayableCharacter& pc);
  void EnableImages(const Input_Controller::Touch& ti);
  void CheckImageChange(float x, float y);
  void CheckIfHorizontalRemoved(const Input_Controller::Touch& ti);
  void DisableImages();
  void HideImages();

  Ref<Image> rightImage, leftImage, upImage, downImage;
  Ref<Input_Controller> controller;
  bool onlyHorizontal = true;
  bool horizontalControllerDisabled = false;
  Input_Controller::Touch currentTouchInfo;
};

}  // namespace sirrel
