/*
 * Answers Papageno's touch with a rattle, a throw or a throw back. A throw starts the handle's
 * swing and the linked action together, and the end of the swing decides whether the lever goes
 * back by itself. The spirits are turned down without moving anything.
 */
#include "game/world/lever/lever.h"

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "game/world/lever/handle.h"
#include "game/world/lift/lift.h"

namespace sirrel {
namespace {

constexpr const char* kRattling = "rattling";

}  // namespace

REGISTER(Interactive_Lever)
REGISTER(Interactive_Lever_SpriteMask)

void Interactive_Lever::Lint() { RequireSpiritsRemark(); }

void Interactive_Lever::InteractPapageno() {
  if (papagenoActivation) {
    HandleDecideAction();
  } else {
    Log("Papageno kaze nesto o leveru");
  }
}

void Interactive_Lever::InteractSpirits() { SpiritsDecline(); }

void Interactive_Lever::HandleDecideAction() {
  // Comes first, so a lever that only budges keeps its state and leaves its action alone.
  if (budge) return HandleBudge();
  if (const Ref<SoundSource> sound = Get<SoundSource>()) {
    sound->loop = false;
    sound->Play();
  }
  if (!activated) {
    ActivateHandle();
  } else if (undoableAction) {
    DisableInteractive();
  } else {
    DeactivateHandle();
  }
}

void Interactive_Lever::ActivateHandle() {
  ThrowHandle();
  // With `undoableAction` set the lever works once: it goes dark and is switched off as it is
  // thrown.
  if (undoableAction) {
    TurnFromInteractive();
    DisableInteractive();
  }
  // A lift is told the direction, and so hears of the way back too; any other action is called for
  // the throw alone.
  if (const Ref<Lift> lift = leverAction.As<Lift>()) {
    lift->LeverAction(true);
  } else if (leverAction) {
    leverAction->LeverAction();
  }
}

void Interactive_Lever::DeactivateHandle() {
  activated = false;
  SwingHandle(*this, false);
  if (const Ref<Lift> lift = leverAction.As<Lift>()) lift->LeverAction(false);
}

void Interactive_Lever::ThrowHandle() {
  activated = true;
  // `revert` is looked at only when the swing has ended, so the handle goes all the way over
  // before it returns. The way back has no such check, and the lever comes to rest.
  SwingHandle(*this, true, [this] { CheckRevert(); });
}

void Interactive_Lever::CheckRevert() {
  if (revert) DeactivateHandle();
}

void Interactive_Lever::HandleBudge() {
  if (Tween(HandleOf(*this)).IsRunning(kRattling)) return;  // A rattle cut short would leave the handle askew.
  if (budgeSound) Get<SoundSource>()->PlayOnce(budgeSound);
  Rattle(1, [this] { RevertBudge(); });
}

void Interactive_Lever::RevertBudge() {
  Rattle(-1, {});
  HandleBudged.Raise();
}

// Called with 1 and then -1, it moves the handle by 0.1 and back and turns it by -20 degrees and
// back, so it ends where it began.
void Interactive_Lever::Rattle(float direction, std::function<void()> done) {
  const Ref<Object> handle = HandleOf(*this);
  TweenOptions options{.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD, .name = kRattling};
  Tween(handle).MoveBy({0.1f * direction, 0, 0}, options);
  // Set after the move has been given its options, so that `done` runs once, from the turn.
  options.done = std::move(done);
  Tween(handle).TurnBy({0, 0, -20 * direction}, options);
}

void Interactive_Lever_SpriteMask::FrameStep() {
  // Follows the parent in each frame, 1 less in z and with the same rotation.
  object->SetPosition(object->Parent()->Position() - Vec3{0, 0, 1});
  object->SetWorldRotation(object->Parent()->WorldRotation());
}

}  // namespace sirrel
