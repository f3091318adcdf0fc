/*
 * Shows remarks at a touch or on entering a zone, either a single id or a range of ids. The
 * objects keep flags for what has been heard, so that a range can give way to a single remark.
 * `IsBusy` ties them to the one remark on screen, and an entry made during it can be caught up by
 * `TriggerStayed`.
 */
#include "game/world/props/sentence_initiator.h"

#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(Interactive_SentenceInitiator)
REGISTER(Interactive_SentenceInitiatorWithIDRange)
REGISTER(Interactive_Gold)

bool Interactive_SentenceInitiator::IsBusy() const { return Sentence_Presentation::currentlyActive; }

void Interactive_SentenceInitiator::InteractPlayableCharacter() {
  if (!onTriggerEnter) Remark(playableId);
}

void Interactive_SentenceInitiator::Remark(int id) {
  // An id of -1 means that there is nothing to say. A touch during a remark is dropped, not
  // queued.
  if (id == -1 || IsBusy()) return;
  Sentence_Selector::ShowSentence(initiator, id);
  TurnFromInteractive();
}

void Interactive_SentenceInitiator::TriggerEntered(Collider& other) {
  // An entry that a remark swallowed counts once it is over, or a thing he stands at would stay deaf to his touch.
  if (IsCharacter(other)) cameDuringRemark = IsBusy() && !onTriggerEnter;
  if (IsBusy()) return;
  if (IsCharacter(other) && onTriggerEnter) {
    // While this is set, `InteractPlayableCharacter` holds its remark back. Once it is cleared,
    // touches are answered and later entries take the ordinary branch below.
    onTriggerEnter = false;
    Sentence_Selector::ShowSentence(initiator, playableId);
    if (srs.empty()) DisableInteractive();  // What cannot be seen must not take touches.
  } else {
    Interactive::TriggerEntered(other);
  }
}

void Interactive_SentenceInitiator::TriggerStayed(Collider& other) {
  // Nothing is busy by now, so the repeated entry also clears `cameDuringRemark` and is counted
  // once.
  if (cameDuringRemark && IsCharacter(other) && !IsBusy()) Interactive_SentenceInitiator::TriggerEntered(other);
}

void Interactive_SentenceInitiator::Lint() {
  for (const int id : {playableId, papagenoId, spiritsId}) Require(id, id);
}

void Interactive_SentenceInitiator::Require(int first, int last) const {
  // Starting at 0 or above makes an unset id drop out: for -1 to -1 the loop runs from 0 to -1,
  // which is not at all. A range of 2 to 4 asks for 2, 3 and 4.
  for (int id = std::max(first, 0); id <= last; ++id) Sentence_Loader::Require(initiator, {id});
}

void Interactive_SentenceInitiatorWithIDRange::InteractPlayableCharacter() {
  // Once `listenedRange` is set, touches fall back to the single remark.
  if (!std::exchange(listenedRange, true) && !onTriggerEnter && !IsBusy()) return ShowRange();
  Interactive_SentenceInitiator::InteractPlayableCharacter();
}

void Interactive_SentenceInitiatorWithIDRange::InteractPapageno() {
  // Two zeros stand for no range, so a range of remark 0 alone cannot be given here; the single id
  // has to serve for that.
  if (papagenoMinId == 0 && papagenoMaxId == 0) return Interactive_SentenceInitiator::InteractPapageno();
  Sentence_Selector::ShowSentence(initiator, papagenoMinId, papagenoMaxId);
}

void Interactive_SentenceInitiatorWithIDRange::InteractSpirits() {
  if (spiritsMinId == 0 && spiritsMaxId == 0) return Interactive_SentenceInitiator::InteractSpirits();
  Sentence_Selector::ShowSentence(initiator, spiritsMinId, spiritsMaxId);
}

void Interactive_SentenceInitiatorWithIDRange::TriggerEntered(Collider& other) {
  Interactive_SentenceInitiator::TriggerEntered(other);
  if (!IsCharacter(other) || !std::exchange(onTriggerEnter, false)) return;
  listenedRange = true;
  ShowRange();
}

void Interactive_SentenceInitiatorWithIDRange::ShowRange() {
  Sentence_Selector::ShowSentence(initiator, minId, maxId);
  TurnFromInteractive();
}

void Interactive_SentenceInitiatorWithIDRange::Lint() {
  Interactive_SentenceInitiator::Lint();
  Require(minId, maxId);
  // A maximum of 0 marks a range that is not set, so remark 0 is not demanded for it. The
  // character's own range above has no such exception.
  if (papagenoMaxId != 0) Require(papagenoMinId, papagenoMaxId);
  if (spiritsMaxId != 0) Require(spiritsMinId, spiritsMaxId);
}

void Interactive_Gold::Admire(bool& listedRange, int first, int last, int genericId) const {
  // The flag belongs to the caller and is set by the first call. With a range of 2 to 4 and a
  // generic id of 7, the first call passes on 2 to 4 and each later one with the same flag shows
  // 7.
  if (std::exchange(listedRange, true)) {
    Sentence_Selector::ShowSentence(initiator, genericId);
  } else {
    Sentence_Selector::ShowSentence(initiator, first, last);
  }
}

void Interactive_Gold::Lint() {
  Interactive_SentenceInitiator::Lint();
  Require(playerMinId, playerMaxId);
  Require(papagenoMinId, papagenoMaxId);
  Require(spiritsMinId, spiritsMaxId);
  for (const int id : {plyGenericId, papagenoGenericId, spiritsGenericId}) Require(id, id);
}

}  // namespace sirrel
