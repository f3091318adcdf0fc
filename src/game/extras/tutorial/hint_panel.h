#pragma once

#include <vector>

#include "game/extras/tutorial/tutorial_activator.h"

namespace sirrel {

/// The words and pictures of one zone's hint. They show while the character is inside, until the lesson is over.
class Tutorial_FromActivator : public Behaviour {
 public:
  Ref<TutorialActivator> tActivator;
  SETTINGS(tActivator)

 private:
  void Enabled() override;
  void FadeIn() { Fade(1); }
  void OnlyFadeOut() { Fade(0); }
  void FadeOut(TutorialActivator& zone);
  void Fade(float alpha, std::function<void()> done = {});

  bool closing = false;
};

/// A trigger that brings parts of the screen forward for the character's one stay in it.
class Tutorial_Shield : public Behaviour {
 public:
  float fadeTo = 1;
  std::vector<Ref<Object>> uiObjects;
  SETTINGS(fadeTo, uiObjects)

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Fade(float alpha);

  /// Counted, like a tutorial zone's, so that a second collider cannot end a stay that goes on.
  int insideColliders = 0;
};

/// Hides its object's `CanvasGroup` under the on-screen buttons, which have no use for the swipes that it shows. What
/// both schemes need is worded for both and stays outside it.
class UI_ControlSystemDependantTutorial : public Behaviour {
 private:
  void Enabled() override;
  void FollowScheme();
};

}  // namespace sirrel
