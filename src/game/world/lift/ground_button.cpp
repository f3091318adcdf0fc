/*
 * Slides the button's top between its rest and a pressed place as the character comes and goes,
 * and tells the action of each change. Trigger and collision contacts take the same path.
 */
#include "game/world/lift/ground_button.h"

#include "engine/audio/sound_source.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/contact.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {

REGISTER(Interactive_GroundButton)

void Interactive_GroundButton::Lint() {
  // This is the sentence that `InteractPapageno` shows, so only a scene with his button needs it.
  if (Button_Draggable::IsInScene(Button_Draggable::kPapageno)) Sentence_Loader::Require("GroundButton", {0});
}

void Interactive_GroundButton::InteractPapageno() { Sentence_Selector::ShowSentence("GroundButton", 0); }

void Interactive_GroundButton::TriggerEntered(Collider& other) {
  Interactive::TriggerEntered(other);
  if (!IsCharacter(other)) return;
  MoveTop(0.1f, pressSound);
  if (action) action->SteppedOnButton();
}

void Interactive_GroundButton::TriggerExited(Collider& other) {
  Interactive::TriggerExited(other);
  if (!IsCharacter(other)) return;
  MoveTop(0, releaseSound);
  if (action) action->SteppedOffButton();
}

// A depth of 0.1 gives the pressed place and 0 the rest. The offset is turned by the top's own
// rotation because the tween works in local coordinates, where a tilted top's y axis is not simply
// y.
void Interactive_GroundButton::MoveTop(float depth, SoundClip sound) {
  // Measured from its rest, so that quick steps on and off do not walk it out of its socket.
  Tween(topPart).MoveTo(topRest + topPart->LocalRotation() * Vec3{0, depth, 0}, {.seconds = 0.2f, .local = true});
  if (sound) Get<SoundSource>()->Play(sound);
}

}  // namespace sirrel
