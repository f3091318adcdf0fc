/*
 * Drops spikes to an end point and hoists them back, on a timer or when called. `direction` is -1
 * while they fall, 1 while they rise and 0 at rest, and the timer's routine waits on it between
 * steps. A kill sends the spikes up.
 */
#include "game/world/mechanisms/spike_mechanism.h"

#include "engine/audio/sound_source.h"
#include "game/world/hazards/player_killer.h"

namespace sirrel {

REGISTER(SpikeMechanism)

void SpikeMechanism::Enabled() {
  Listen(spikes->Get<WorldObject_PlayerKiller>()->KilledPlayer, &SpikeMechanism::GoUp);
  if (startOnAwake) StartRoutine(_StartMechanism());
}

Routine SpikeMechanism::_StartMechanism() {
  while (true) {
    co_await Seconds(interval);
    GoDown();
    // Waiting for 0 could miss the end of the fall: a kill calls `GoUp`, which takes `direction`
    // straight from -1 to 1.
    co_await Until([this] { return direction != -1; });
    co_await Seconds(1);
    GoUp();
    co_await Until([this] { return direction != 1; });
  }
}

void SpikeMechanism::GoDown() {
  Fall([this] { ResetDir(); });
}

void SpikeMechanism::GoDownAndAutomaticallyRetrieve() {
  Fall([this] { GoUp(); });
}

void SpikeMechanism::Fall(std::function<void()> landed) {
  SetOff(-1);
  const auto slam = [this, landed = std::move(landed)] {
    if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
    landed();
  };
  Tween(spikes).MoveTo(endPos->Position(), {.speed = speed, .ease = Ease::IN_BACK, .done = slam});
}

// They rise at a third of the falling speed, so 9 down means 3 up.
void SpikeMechanism::GoUp() {
  SetOff(1);
  Tween(spikes).MoveTo(startPos->Position(),
                       {.speed = speed / 3, .ease = Ease::OUT_BACK, .done = [this] { ResetDir(); }});
}

void SpikeMechanism::SetOff(int way) {
  direction = way;
  for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->StartConstantRotation(i % 2 == 0 ? 1 : -1);
}

void SpikeMechanism::ResetDir() {
  // This needs the old direction, so it comes before the reset. After
  // `GoDownAndAutomaticallyRetrieve` the landing calls `GoUp` instead, and no dust plays.
  if (direction == -1 && dustParticles) dustParticles->Play();
  direction = 0;
  for (const Ref<WorldObject_Rotate>& wheel : wheels) wheel->StopConstantRotation();
}

}  // namespace sirrel
