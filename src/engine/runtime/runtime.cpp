#include "engine/runtime/runtime.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/graphics/pin.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/platform/key_gestures.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/timing/routine.h"
#include "engine/timing/time.h"
#include "engine/timing/tweens.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas_input.h"

namespace sirrel {
namespace {

/// Fingers, then the canvas events that they cause.
void HearPlayer() {
  Input::Step();
  KeyGestures::Step();
  CanvasInput::Step();
}

/// Physics steps, the solver, then the queued contacts.
void Simulate() {
  Stage::StepPhysics();
  Physics::Step();
}

/// Frame steps, routines, tweens, animation and late steps.
void Animate() {
  Stage::StepFrame();
  Routines::Step();
  Tweens::Step();
  Animator::StepAll();
  Animator::PoseAll();
  Pin::FollowAll();
  Physics::CarryRiders();
  Stage::StepLate();
}

/// Particles, then visibility notices.
void Observe() {
  Particles::StepAll();
  Sprite::NoticeVisibility();
}

/// Whatever keeps time or is stored once a tick.
void Settle() {
  Box::Step();
  Sound::Step();
  Preferences::FlushIfChanged();
}

}  // namespace

void BeginRun(uint64_t seed) {
  EndRun();
  SeedChance(seed);
}

void EndRun() {
  Stage::EndEverything();
  Preferences::Flush();
  ResetState(Span::SCENE);
  ResetState(Span::RUN);
}

void QuitRun() {
  Application::Quitting.Raise();
  EndRun();
}

void OpenScene(int index) {
  Scenes::Load(index);
  Scenes::Change();
}

void Tick() {
  Tweens::LiftDisplacements();
  Time::Advance();
  HearPlayer();
  Stage::StartNewBehaviours();
  if (Time::Delta() > 0) Simulate();
  Animate();
  Observe();
  Stage::DestroyDoomed();
  Scenes::Change();
  Settle();
  Tweens::ApplyDisplacements();
}

}  // namespace sirrel
