#pragma once

#include <string>

#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A thing that draws a remark.
class Interactive_SentenceInitiator : public Interactive {
 public:
  /// The character makes his remark the first time he walks in, and only after that at a touch.
  bool onTriggerEnter = false;
  /// The remarks' key, and each one's id; -1 for none.
  std::string initiator;
  int playableId = -1;
  int papagenoId = -1;
  int spiritsId = -1;
  SETTINGS(onTriggerEnter, initiator, playableId, papagenoId, spiritsId)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override { Remark(papagenoId); }
  void InteractSpirits() override { Remark(spiritsId); }
  void TriggerEntered(Collider& other) override;
  void TriggerStayed(Collider& other) override;
  void Lint() override;

 protected:
  bool IsBusy() const override;
  /// For `Lint`: the level must have these remarks, but for -1.
  void Require(int first, int last) const;

 private:
  void Remark(int id);

  /// The character came up during a remark, and is in range once that is over.
  bool cameDuringRemark = false;
};

/// The same with runs of remarks: the character makes his the first time, a party member every time.
class Interactive_SentenceInitiatorWithIDRange : public Interactive_SentenceInitiator {
 public:
  int minId = 0;
  int maxId = 0;
  /// With both at 0, a party member has only the single remark.
  int papagenoMinId = 0;
  int papagenoMaxId = 0;
  int spiritsMinId = 0;
  int spiritsMaxId = 0;
  SETTINGS(minId, maxId, papagenoMinId, papagenoMaxId, spiritsMinId, spiritsMaxId)

  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override;
  void TriggerEntered(Collider& other) override;
  void Lint() override;

 private:
  void ShowRange();

  bool listenedRange = false;
};

/// The heap of gold. Each of the party has a run of remarks for the first time, and a single one ever after.
class Interactive_Gold : public Interactive_SentenceInitiator {
 public:
  int playerMinId = -1;
  int playerMaxId = -1;
  int papagenoMinId = -1;
  int papagenoMaxId = -1;
  int spiritsMinId = -1;
  int spiritsMaxId = -1;
  int plyGenericId = -1;
  int papagenoGenericId = -1;
  int spiritsGenericId = -1;
  SETTINGS(playerMinId, playerMaxId, papagenoMinId, papagenoMaxId, spiritsMinId, spiritsMaxId, plyGenericId,
           papagenoGenericId, spiritsGenericId)

  void InteractPlayableCharacter() override { Admire(plyListedRange, playerMinId, playerMaxId, plyGenericId); }
  void InteractPapageno() override { Admire(papagenoListedRange, papagenoMinId, papagenoMaxId, papagenoGenericId); }
  void InteractSpirits() override { Admire(spiritsListedRange, spiritsMinId, spiritsMaxId, spiritsGenericId); }
  void Lint() override;

 private:
  void Admire(bool& listedRange, int first, int last, int genericId) const;

  bool plyListedRange = false;
  bool papagenoListedRange = false;
  bool spiritsListedRange = false;
};

}  // namespace sirrel
