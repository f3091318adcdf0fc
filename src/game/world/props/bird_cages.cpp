/*
 * Plays out the touches on three kinds of cage. One opens at once, one sets its mover going and
 * switches itself off, and one answers with remarks, of which Papageno's is followed by the
 * opening.
 */
#include "game/world/props/bird_cages.h"

#include "engine/animation/animator.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {
namespace {

void FreeBird(const Object& cage) {
  // A cage without an animator is passed over, and the caller carries on.
  if (const Ref<Animator> animator = cage.Get<Animator>()) animator->SetTrigger("Open");
}

}  // namespace

REGISTER(Interactive_BirdCage)
REGISTER(Interactive_Level2_Birdcage)
REGISTER(Interactive_Birdcage)

void Interactive_BirdCage::InteractPlayableCharacter() {
  FreeBird(*object);
  TurnFromInteractive();
  DisableInteractive();
}

void Interactive_Level2_Birdcage::InteractPlayableCharacter() {
  mover->LeverAction();
  SetEnabled(false);
}

void Interactive_Birdcage::InteractPlayableCharacter() { Sentence_Selector::ShowSentence(initiator, playableId); }

void Interactive_Birdcage::InteractPapageno() {
  Sentence_Selector::ShowSentence(initiator, papagenoId);
  StartRoutine(_Open());
}

Routine Interactive_Birdcage::_Open() {
  // A fixed wait: it does not follow the length of the remark.
  co_await Seconds(3);
  FreeBird(*object);
  leverAction->LeverAction();
}

}  // namespace sirrel
