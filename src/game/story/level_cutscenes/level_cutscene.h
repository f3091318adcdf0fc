#pragma once

#include "game/story/cutscene.h"
#include "game/story/cutscene_views.h"

namespace sirrel {

/// Whether a level's completion is reported before its outro is marked and the next level unlocked, or after.
enum class CompletionReport { FIRST, LAST };

/// How a skip of one cutscene runs, in seconds from the press of the button. The screen goes black at the press, the
/// cutscene concludes behind it, and the screen clears again. When both come at once, the screen starts to clear just
/// before the cutscene concludes; a skip that concludes at once leaves the screen to whatever the conclusion does.
struct SkipTimes {
  float conclude = 0;
  float clear = 0;
};

/// What the cutscenes of all six levels share: opening the level, completing it, and being skipped.
///
/// A skippable one calls `OfferSkip` with its own times, runs its script through `Direct`, ends it with `Finish`, and
/// puts all that play needs into `Conclude`, which runs exactly once whichever way the cutscene ends.
class LevelCutscene : public Cutscene {
 public:
  /// The panel with the skip button; by default the scene's.
  Ref<Cutscene_SkipCanvas> skipGroup;
  SETTINGS(skipGroup)
  OPERATIONS(SkipCutscene, Finish, EnableSkip, DisableSkip)

  /// Stops the script and the conversation, and concludes at the times that the offer gave. Ignored unless a skip is
  /// on offer.
  void SkipCutscene();
  /// The cutscene has played to its end.
  void Finish() { ConcludeOnce(false); }
  /// `RecordCompletion`, and off to the menu, which offers the next level.
  void LoadNextLevel(CompletionReport report);
  /// Whether taps move a conversation on.
  static void EnableSkip();
  static void DisableSkip();

 protected:
  /// From 1 to 6.
  explicit LevelCutscene(int level) : level(level) {}

  /// At every load: makes this the level that the game resumes. Returns whether its intro has still to be watched, and
  /// in that case starts the player off with full health and no torch lit.
  [[nodiscard]] bool OpenLevel() const;
  /// Where a death before the first torch restarts.
  static void SaveStart(Vec3 position);
  void MarkIntroWatched() const;
  void ReportStart() const;

  /// The level is won: commits the stardust, reports it, and lets no stray shot hurt the character any more. False,
  /// with nothing done, from the second call on. Every outro begins with it: its trigger or signal can come again, and
  /// a second start would count the win twice and run the outro anew over the first.
  bool ReachEnd();
  /// Once: `ReachEnd` if that is still to do, then the outro's flag and the next level's unlock, with the completion
  /// event before or after them.
  void RecordCompletion(CompletionReport report);

  /// Shows the skip button until the cutscene is concluded.
  void OfferSkip(SkipTimes times);
  /// Runs the routine that a skip cuts short.
  void Direct(Routine routine);
  /// The skip button has just been pressed, and the screen is going black.
  virtual void Skipping() {}
  /// Leaves the scene as the cutscene's end does, from any moment of it. It may deactivate this object.
  virtual void Conclude(bool /*skipped*/) {}
  bool WasSkipped() const { return skipping; }

  const int level;

 private:
  void WithdrawSkip();
  void ConcludeOnce(bool skipped);
  Routine _SkipDialogAtOnce(SkipTimes times);

  RoutineHandle script;
  SkipTimes skipTimes;
  bool skipOffered = false;
  bool skipping = false;
  bool concluded = false;
  bool endReached = false;
  bool completed = false;
};

}  // namespace sirrel
