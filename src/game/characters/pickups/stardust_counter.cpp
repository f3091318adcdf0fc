#include "game/characters/pickups/stardust_counter.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(PlayableCharacter_Stardust)

void PlayableCharacter_Stardust::Enabled() {
  Listen(pc->StardustCountChanged, &PlayableCharacter_Stardust::ChangeAmount);
  FadeTo(0);
}

void PlayableCharacter_Stardust::FadeTo(float value) {
  if (value != 0) Tween().Stop();
  Tween().FadeTo(value, {.seconds = 0.5f});
}

void PlayableCharacter_Stardust::ChangeAmount(int oldAmount, int newAmount) {
  // After a restart the count does not begin at the 0 that the text was made with. While an earlier change is still
  // to be shown, its turn comes first.
  if (Time::HasReached(textDue)) GetInChildren<Text>()->text = std::to_string(oldAmount);
  textDue = Time::Now() + kTextDelay;
  FadeTo(1);
  StartRoutine(_ChangeText(newAmount));
  Data_GameProgress::CallOnCheckpoint(*this, [this] { UpdateStardustDataOnCP(); });
  StardustNumberChanged.Raise(newAmount);
}

Routine PlayableCharacter_Stardust::_ChangeText(int newAmount) {
  co_await Seconds(kTextDelay);
  GetInChildren<Text>()->text = std::to_string(newAmount);
  co_await Seconds(1);
  FadeTo(0);
}

void PlayableCharacter_Stardust::UpdateStardustDataOnCP() const {
  // The count, not the text, which shows a pick-up 0.4 s late: a torch lit sooner would store one too few.
  Data_GameProgress::SetStardustNumber(pc->stardustCount, Scenes::ActiveName());
}

}  // namespace sirrel
