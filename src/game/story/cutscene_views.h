#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class CanvasGroup;

/// The letterbox. Its first two children are the bars, which close in during cutscenes and conversations in the world.
class UI_Cutscene : public Behaviour {
 public:
  OPERATIONS(ActivateBlacks, DeactivateBlakcs)

  void ActivateBlacks() { ScaleBars(1); }
  void DeactivateBlakcs() { ScaleBars(0); }

 private:
  void Enabled() override;
  void ScaleBars(float height);
};

/// The panel with the skip button, which a cutscene shows and any cutscene's end hides.
class Cutscene_SkipCanvas : public Behaviour {
 public:
  OPERATIONS(PressedSkip, DisableSkipper)

  static inline Event<> SkipPressed;

  void EnableSkipper() { Show(true); }
  void DisableSkipper() { Show(false); }

 private:
  void Enabled() override;
  void PressedSkip() { SkipPressed.Raise(); }
  void Show(bool shown);
};

/// A trigger that takes the main camera off the character and moves it to a fixed spot.
class Cutscene_Starter : public Behaviour {
 public:
  Vec3 position;
  float time = 2;
  SETTINGS(position, time)

  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel
