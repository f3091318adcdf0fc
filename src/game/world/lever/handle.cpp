/*
 * What levers share: finding and swinging the handle, and the spirits' refusal with its check.
 */
#include "game/world/lever/handle.h"

#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {

// A child added after the handle would be taken for it.
Ref<Object> HandleOf(const Behaviour& lever) { return lever.object->Child(lever.object->ChildCount() - 1); }

void SwingHandle(Behaviour& lever, bool activated, std::function<void()> done) {
  lever.Tween(HandleOf(lever))
      .TurnTo(Axes{.z = activated ? 60.0f : 140.0f},
              {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD, .local = true, .done = std::move(done)});
}

void SpiritsDecline() {
  if (!Sentence_Presentation::currentlyActive) Sentence_Selector::ShowSentence("generics", 0);
}

void RequireSpiritsRemark() {
  // The same group and index as SpiritsDecline shows, so the two must change together.
  if (Button_Draggable::IsInScene(Button_Draggable::kSpirits)) Sentence_Loader::Require("generics", {0});
}

}  // namespace sirrel
