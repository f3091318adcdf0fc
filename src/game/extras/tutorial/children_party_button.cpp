#include "game/extras/tutorial/children_party_button.h"

#include "engine/input/input.h"
#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(Tutorial_ChildrenPartyButton)

void Tutorial_ChildrenPartyButton::Enabled() {
  // The freed spirits alone: the children are not yet draggable when the hint wakes, and hidden then, it could never
  // be shown when the statue's scene writes both keys at once and asks for it.
  if (Data_GameProgress::Level6_FreedSpirits()) object->SetActive(false);
}

Routine Tutorial_ChildrenPartyButton::_Tutorial() {
  FadeChildren(1, 0.5f);
  const Vec3 wayHome = partyButton->Position() - Position();
  // Shown beside the hint's words: at world (0, 0, 0) it would sit in the screen canvas's lower-left corner.
  partyButton->SetPosition(Position());
  co_await Seconds(0.5f);
  co_await Until(Input::PointerPressed);
  // By an offset, since the button's home moves with the screen's shape.
  Tween(partyButton).MoveBy(wayHome, {.seconds = 1, .ease = Ease::IN_OUT_QUAD});
  FadeChildren(0, 1);
  co_await Seconds(1);
  object->SetActive(false);
}

void Tutorial_ChildrenPartyButton::FadeChildren(float alpha, float seconds) {
  for (const Ref<Object>& child : object->Children()) {
    Tween(child).FadeTo(alpha, {.seconds = seconds, .ease = Ease::IN_OUT_QUAD});
  }
}

}  // namespace sirrel
