/*
 * Makes a lever budge instead of work until a floor button is stepped on, and again once it is
 * stepped off. A pull in the stuck state is answered with a remark.
 */
#include "game/world/puzzles/lever_enabler.h"

#include "engine/core/random.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/lever/lever.h"

namespace sirrel {

REGISTER(Level4_Puzzle_LeverEnabler)

void Level4_Puzzle_LeverEnabler::Lint() { Sentence_Loader::Require("lever", {3, 4}); }

void Level4_Puzzle_LeverEnabler::Enabled() {
  const Ref<Interactive_Lever> lever = Get<Interactive_Lever>();
  lever->budge = true;
  Listen(lever->HandleBudged, [] { ShowBudgeSentence(); });
}

void Level4_Puzzle_LeverEnabler::Free(bool free) {
  stone->Show(free ? enabledStone : disabledStone);
  Get<Interactive_Lever>()->budge = !free;
}

// Draws 3 or 4, the two ids that Lint requires, so a change here needs one there.
void Level4_Puzzle_LeverEnabler::ShowBudgeSentence() { Sentence_Selector::ShowSentence("lever", Chance().Below(3, 5)); }

}  // namespace sirrel
