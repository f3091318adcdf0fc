#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "game/story/dialog/dialog_canvas_functions.h"

namespace sirrel {

/// Fits the speech bubble of its object to its words and keeps it on the screen, with its tail towards the speaker:
/// above the head where there is room, else beside it, else below.
///
/// A cutscene's actor and the character it stands in for get the same lines. Of bubbles of one name, only the one whose
/// speaker is nearest the middle of the screen is seen and heard.
class Dialog_BubblePlacement : public Behaviour {
 public:
  /// In the world or on the screen.
  Ref<Object> speaker;
  /// From the speaker's origin to the top of the head, in the speaker's units.
  float height = 1.5f;
  Ref<Box> card;
  /// The tail's layers, drawn pointing right from their origins. They are children of the card.
  std::vector<Ref<Object>> tails;
  /// The speaker's other bubble. While it is up, this one stands clear of it.
  Ref<Dialog_BubblePlacement> clearOf;
  SETTINGS(speaker, height, card, tails, clearOf)

 private:
  void Enabled() override;
  void LateStep() override;
  void BeginLine();
  bool IsUpstaged() const;
  Vec2 SpeakerOnScreen() const;
  void Place();
  Vec2 StandClear(Vec2 centre, Vec2 size, const Rect& centres, Vec2 mouth) const;

  static inline SceneState<std::vector<Ref<Dialog_BubblePlacement>>> all;

  Ref<DialogCanvasFunctions> bubble;
  /// The side of the speaker to which it gives way, kept for a whole line.
  float side = 1;
  bool voiceDue = false;
  /// Where its card stood last, on the screen.
  Rect placed;
};

}  // namespace sirrel
