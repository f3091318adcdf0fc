#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace sirrel {

/// Shows the logo and the headphones notice, starts its object's `Video_Streamer`, and at the end invites a tap.
class Video_Cinematic : public Behaviour {
 public:
  Ref<Object> headphonesImage;
  Ref<Object> tavrinImage;
  Ref<Text> tapToPlay;
  SETTINGS(headphonesImage, tavrinImage, tapToPlay)

 private:
  void Woken() override;
  Routine _WaitForHeadphonesScreen();
  Routine _Show(Ref<Object> screen, int frames);
  void FadeInText();
  void ColorizeText(float value);
};

}  // namespace sirrel
