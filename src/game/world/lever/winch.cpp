/*
 * Starts the wheel, the sound and the progress bar together when the character takes hold, and
 * stops them on release. A full bar calls `Finish`, which retires the winch and then sets off the
 * action.
 */
#include "game/world/lever/winch.h"

#include "engine/audio/sound_source.h"
#include "game/world/lever/handle.h"

namespace sirrel {

REGISTER(Interactive_Winch)

void Interactive_Winch::Lint() { RequireSpiritsRemark(); }

void Interactive_Winch::OnEnableOverride() {
  Interactive::OnEnableOverride();
  Listen(bar->LoadingCompleted, &Interactive_Winch::Finish);
}

void Interactive_Winch::InteractPlayableCharacter() {
  wheel->StartConstantRotation(1);
  Get<SoundSource>()->Play();
  bar->StartLoading();
}

void Interactive_Winch::InteractSpirits() { SpiritsDecline(); }

void Interactive_Winch::OnReleased() {
  wheel->StopConstantRotation();
  Get<SoundSource>()->Stop();
  Interactive::OnReleased();
}

void Interactive_Winch::Finish() {
  // The character may still be holding on when the bar fills, so the wheel and the sound are
  // stopped here.
  OnReleased();
  TurnFromInteractive();
  DisableInteractive();
  if (leverAction) leverAction->LeverAction();
}

}  // namespace sirrel
